/*
 * Runs a statement with secret values sent as text parameters rather than written into its SQL.
 * Each value is converted to wide units in a buffer of its own, all are bound as input parameters
 * in order, and the bindings are reset before the buffers go.
 */
#include "DaoLib/core/SecretParameters.h"

#include "DaoLib/core/OpenCursors.h"
#include "DaoLib/core/TableStatements.h"
#include "platform/TextConversion.h"
#include "rdbms/CompoundDataType.h"

#include <algorithm>
#include <vector>

namespace Quorvelant::Dao
{
namespace
{
using TextBuffer = Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>;

// Lets go of the parameters when their buffers go out of scope.
class ResetParametersOnExit
{
public:
    explicit ResetParametersOnExit(Rdbms::IStatement& statement) : statement(statement) {}
    ResetParametersOnExit(const ResetParametersOnExit&) = delete;
    ResetParametersOnExit& operator=(const ResetParametersOnExit&) = delete;

    ~ResetParametersOnExit()
    {
        // Fails only on a broken handle, which then reads no buffer either.
        static_cast<void>(statement.ResetParameters());
    }

private:
    Rdbms::IStatement& statement;
};

void Fill(TextBuffer& buffer, const std::wstring& text)
{
    const Platform::SqlWString units = Platform::WideToSqlW(text);
    // At least one unit is allocated, so an empty secret still has a buffer; its indicator is the
    // length in bytes, 5 units giving 5 * UnitSize.
    buffer.Allocate(std::max<size_t>(units.size(), 1), 0);
    std::copy(units.begin(), units.end(), static_cast<SQLWCHAR*>(buffer.GetBuffer()));
    *buffer.GetIndicator() = static_cast<SQLLEN>(units.size()) * TextBuffer::UnitSize;
}
} // namespace

Rdbms::StatementResult RunWithSecretTexts(Rdbms::IStatement& statement, const std::wstring& text,
                                          const std::vector<std::wstring>& secrets)
{
    if (secrets.empty())
        return RunStatement(statement, text);
    OpenCursors::CheckNoneOpen(&statement);
    // Sized once, so the vector never reallocates and the bindings' pointers stay valid.
    std::vector<TextBuffer> buffers(secrets.size());
    std::vector<Rdbms::ParameterBinding> bindings;
    for (size_t i = 0; i < secrets.size(); ++i)
    {
        Fill(buffers[i], secrets[i]);
        bindings.push_back({SQL_PARAM_INPUT, SQL_WVARCHAR, &buffers[i], buffers[i].GetCapacity() - 1, 0});
    }
    // Declared after the buffers, so it resets the parameters before they are destroyed, even when
    // BindParameters or Execute throws.
    const ResetParametersOnExit reset(statement);
    statement.BindParameters(bindings);
    return statement.Execute(text);
}
} // namespace Quorvelant::Dao

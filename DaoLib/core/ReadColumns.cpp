#include "DaoLib/core/ReadColumns.h"

#include "DaoLib/core/OpenCursors.h"
#include "rdbms/ColumnData.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <deque>

namespace Quorvelant::Dao
{
namespace
{
// Closes the cursor and unbinds the statement's columns when the buffers they point at go out of scope.
class ReleaseOnExit
{
public:
    explicit ReleaseOnExit(Rdbms::IStatement& statement) : statement(statement) {}
    ReleaseOnExit(const ReleaseOnExit&) = delete;
    ReleaseOnExit& operator=(const ReleaseOnExit&) = delete;

    ~ReleaseOnExit()
    {
        try
        {
            statement.CloseCursor();
        }
        catch (...)
        {
            // A cursor that cannot be closed is closed by the statement's next Execute.
        }
        try
        {
            statement.BindColumns({});
        }
        catch (...)
        {
            // Unbinding fails only on a broken handle, which then fetches nothing into the buffers either.
        }
    }

private:
    Rdbms::IStatement& statement;
};

bool FetchedARow(Rdbms::IStatement& statement, const std::wstring& text)
{
    return statement.Execute(text) != Rdbms::StatementResult::NoData
           && statement.Fetch() != Rdbms::StatementResult::NoData;
}
} // namespace

std::optional<std::int32_t> ReadOptionalNumber(Rdbms::IStatement& statement, const std::wstring& text)
{
    OpenCursors::CheckNoneOpen(&statement);
    Rdbms::ScalarDataType<long, SQL_C_SLONG> number;
    statement.BindColumns({{L"", &number, 1, 0}});
    const ReleaseOnExit release(statement);
    if (!FetchedARow(statement, text) || *number.GetIndicator() == SQL_NULL_DATA)
        return std::nullopt;
    return number.GetValue();
}

std::optional<std::vector<std::wstring>> ReadTexts(Rdbms::IStatement& statement, const std::wstring& text,
                                                   std::size_t columnCount, std::size_t width)
{
    OpenCursors::CheckNoneOpen(&statement);
    // A deque keeps the buffers where the bindings point while it grows.
    std::deque<Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>> columns(columnCount);
    std::vector<Rdbms::ColumnBinding> bindings;
    for (auto& column : columns)
        bindings.push_back({L"", &column, width, 0});
    statement.BindColumns(bindings);
    const ReleaseOnExit release(statement);
    if (!FetchedARow(statement, text))
        return std::nullopt;
    std::vector<std::wstring> values;
    for (const auto& column : columns)
        values.push_back(Rdbms::WideColumnToWString(column));
    return values;
}
} // namespace Quorvelant::Dao

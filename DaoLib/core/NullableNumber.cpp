/*
 * Reads one nullable number from a query by binding a single long buffer as column 1, fetching at
 * most one row, and unbinding on every later exit, exceptions included.
 */
#include "DaoLib/core/NullableNumber.h"

#include "DaoLib/core/OpenCursors.h"
#include "DaoLib/types/ScalarDataType.h"

namespace Quorvelant::Dao
{
std::optional<std::int32_t> ReadNullableNumber(Rdbms::IStatement& statement, const std::wstring& text)
{
    // Binding here would replace the columns of a live row set on this statement.
    OpenCursors::CheckNoneOpen(&statement);
    Rdbms::ScalarDataType<long, SQL_C_SLONG> number;
    statement.BindColumns({{L"", &number, 1, 0}});
    struct Unbind
    {
        Rdbms::IStatement& statement;
        ~Unbind()
        {
            try
            {
                statement.BindColumns({});
            }
            catch (...)
            {
                // Unbinding fails only on a broken handle, which then fetches nothing into the buffer either.
            }
        }
    } const unbind{statement};
    std::optional<std::int32_t> result;
    // Short-circuits, so there is no Fetch after NoData and no indicator read without a row.
    if (statement.Execute(text) != Rdbms::StatementResult::NoData && statement.Fetch() != Rdbms::StatementResult::NoData
        && *number.GetIndicator() != SQL_NULL_DATA)
        result = number.GetValue();
    statement.CloseCursor();
    return result;
}
} // namespace Quorvelant::Dao

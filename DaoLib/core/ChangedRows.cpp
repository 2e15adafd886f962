/*
 * Runs a change statement and reports whether it touched a row. A row count the driver cannot give
 * counts as success.
 */
#include "DaoLib/core/ChangedRows.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
bool RunChangeOfSomeRow(Rdbms::IStatement& statement, const std::wstring& text)
{
    if (RunStatement(statement, text) == Rdbms::StatementResult::NoData)
        return false;
    const auto count = statement.GetRowCount();
    return !count || *count != 0;
}
} // namespace Quorvelant::Dao

#include "DaoLib/core/ChangedRows.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
bool RunChange(Rdbms::IStatement& statement, const std::wstring& text)
{
    if (RunStatement(statement, text) == Rdbms::StatementResult::NoData)
        return false;
    const std::unique_ptr<int> count = statement.GetRowCount();
    return !count || *count != 0;
}
} // namespace Quorvelant::Dao

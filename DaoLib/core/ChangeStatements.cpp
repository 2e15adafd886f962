#include "DaoLib/core/ChangeStatements.h"

#include "DaoLib/core/TableStatements.h"

#include <memory>

namespace Quorvelant::Dao
{
bool RunChange(Rdbms::IStatement& statement, const std::wstring& text)
{
    if (RunStatement(statement, text) == Rdbms::StatementResult::NoData)
        return false;
    // A driver that cannot tell the count leaves the answer to the result alone.
    const std::unique_ptr<int> count = statement.GetRowCount();
    return !count || *count > 0;
}
} // namespace Quorvelant::Dao

/*
 * Picks the commit and rollback texts for the repository type, then sends BEGIN TRANSACTION, runs
 * the caller's work and commits. An exception from the work or from the commit leads to a rollback
 * attempt and is then rethrown.
 */
#include "DaoLib/core/ExplicitTransaction.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
void RunInExplicitTransaction(Rdbms::IStatement& statement, DatabaseType repositoryType, const std::wstring& terminator,
                              const std::function<void()>& work)
{
    std::wstring commit;
    std::wstring rollback;
    switch (repositoryType)
    {
    case DatabaseSqlServer:
        commit = L"COMMIT TRANSACTION";
        rollback = L"ROLLBACK TRANSACTION";
        break;
    case DatabaseTeradata:
        commit = L"END TRANSACTION";
        rollback = L"ROLLBACK";
        break;
    default:
        throw std::invalid_argument("Repository type " + std::to_string(static_cast<int>(repositoryType))
                                    + " has no explicit transaction for statements with read-backs");
    }
    RunStatement(statement, L"BEGIN TRANSACTION" + terminator);
    try
    {
        work();
        // The commit is inside the try, so a commit that fails also gets a rollback.
        RunStatement(statement, commit + terminator);
    }
    catch (...)
    {
        try
        {
            // The rollback goes through Execute, and the catch that follows swallows its failure.
            statement.Execute(rollback + terminator);
        }
        catch (...)
        {
            // The first error says what went wrong; a failed rollback ends with the session anyway.
        }
        // A bare throw rethrows the original exception, so callers see the first error and not the
        // rollback's.
        throw;
    }
}
} // namespace Quorvelant::Dao

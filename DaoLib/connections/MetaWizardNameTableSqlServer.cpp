/*
 * Adds a name rule to a SQL Server repository, passing DatabaseSqlServer on to InsertWithKey.
 */
#include "DaoLib/connections/MetaWizardNameTableSqlServer.h"

namespace Quorvelant::Dao
{
std::int32_t MetaWizardNameTableSqlServer::Insert(std::int32_t wizardSetKey, const MetaWizardNameValues& values)
{
    return InsertWithKey(DatabaseSqlServer, wizardSetKey, values);
}
} // namespace Quorvelant::Dao

/*
 * Adds a data-type rule to a mapping set by passing the SQL Server database type to InsertWithKey.
 */
#include "DaoLib/connections/MetaWizardTypeTableSqlServer.h"

namespace Quorvelant::Dao
{
std::int32_t MetaWizardTypeTableSqlServer::Insert(std::int32_t wizardSetKey, const MetaWizardTypeValues& values)
{
    return InsertWithKey(DatabaseSqlServer, wizardSetKey, values);
}
} // namespace Quorvelant::Dao

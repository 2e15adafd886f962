/*
 * Runs the insert through InsertWithNewKey, with ic_obj_key as the key column and a read-back
 * SELECT built from the dialect's condition.
 */
#include "DaoLib/indexes/InsertReadingObjKey.h"

#include "DaoLib/core/NewKeyInserts.h"

namespace Quorvelant::Dao
{
std::int32_t InsertReadingObjKey::Run(Rdbms::IStatement& statement) const
{
    // Every type other than Oracle, DB2 and SQL Server included, uses the Teradata condition.
    const std::function<void(StatementText&)>& writeCondition =
        repositoryType == DatabaseOracle ? writeOracleCondition : writeTeradataCondition;
    return InsertWithNewKey(statement, repositoryType, tablePrefix, terminator,
                            {table, L"ic_obj_key", nullptr, columns, writeValues, [&](StatementText& sql) {
                                 sql << L"SELECT ic_obj_key FROM " << Table{table} << L" WHERE ";
                                 writeCondition(sql);
                             }});
}
} // namespace Quorvelant::Dao

#include "DaoLib/indexes/InsertReadingObjKey.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
std::int32_t InsertReadingObjKey::Run(Rdbms::IStatement& statement) const
{
    StatementText sql = newText();
    switch (dialect)
    {
    case DatabaseSqlServer:
        sql << L"INSERT INTO " << Table{table} << L" " << columnList << L"OUTPUT INSERTED.ic_obj_key " << L"VALUES ";
        writeValues(sql);
        return ReadNumber(statement, sql.Finish());
    case DatabaseDb2:
        sql << L"SELECT ic_obj_key FROM FINAL TABLE (INSERT INTO " << Table{table} << L" " << columnList << L"VALUES ";
        writeValues(sql);
        sql << L")";
        return ReadNumber(statement, sql.Finish());
    case DatabaseOracle:
    {
        sql << L"INSERT INTO " << Table{table} << L" " << columnList << L"VALUES ";
        writeValues(sql);
        RunStatement(statement, sql.Finish());
        StatementText readBack = newText();
        readBack << L"SELECT ic_obj_key " << L"FROM " << Table{table} << L" WHERE ";
        writeRowKeys(readBack);
        return ReadNumber(statement, readBack.Finish());
    }
    default:
        sql << L"INSERT INTO " << Table{table} << L" " << columnList << L"VALUES ";
        writeValues(sql);
        sql << L" RETURNING ic_obj_key";
        return ReadNumber(statement, sql.Finish());
    }
}
} // namespace Quorvelant::Dao

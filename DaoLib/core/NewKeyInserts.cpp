#include "DaoLib/core/NewKeyInserts.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
std::int32_t InsertWithNewKey(Rdbms::IStatement& statement, DatabaseType repositoryType,
                              const std::wstring& tablePrefix, const std::wstring& terminator, const NewKeyTable& table,
                              const std::function<void(StatementText&)>& values)
{
    StatementText sql(tablePrefix, terminator);
    switch (repositoryType)
    {
    case DatabaseSqlServer:
        sql << L"INSERT INTO " << Table{table.table} << L" (" << table.columns << L") OUTPUT INSERTED."
            << table.keyColumn << L" VALUES (";
        values(sql);
        sql << L")";
        return ReadNumber(statement, sql.Finish());
    case DatabaseDb2:
        sql << L"SELECT " << table.keyColumn << L" FROM FINAL TABLE (INSERT INTO " << Table{table.table} << L" ("
            << table.columns << L") VALUES (";
        values(sql);
        sql << L"))";
        return ReadNumber(statement, sql.Finish());
    case DatabaseTeradata:
        sql << L"INSERT INTO " << Table{table.table} << L" (" << table.keyColumn << L", " << table.columns
            << L") VALUES (NULL, ";
        values(sql);
        sql << L") RETURNING " << table.keyColumn;
        return ReadNumber(statement, sql.Finish());
    case DatabaseOracle:
    {
        sql << L"INSERT INTO " << Table{table.table} << L" (" << table.keyColumn << L", " << table.columns
            << L") VALUES (" << Table{table.sequence} << L".nextval, ";
        values(sql);
        sql << L")";
        RunStatement(statement, sql.Finish());
        StatementText key(tablePrefix, terminator);
        key << L"SELECT " << Table{table.sequence} << L".currval FROM dual";
        return ReadNumber(statement, key.Finish());
    }
    default: throw std::runtime_error("Unsupported metadata repository type");
    }
}
} // namespace Quorvelant::Dao

/*
 * Implements the qv_cube_db name lookup and the insert that the database variants share. Each
 * variant's Insert calls InsertReadingNewKey, which asks GetDatabaseType for the timestamp
 * expression and the key rule. It then passes InsertWithNewKey the table, key column, sequence,
 * the columns to fill, a writer for their values and a writer for a select that finds the row
 * again.
 */
#include "DaoLib/olap/CubeDbTable.h"

#include "DaoLib/core/DialectLiterals.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
CubeDbTable::CubeDbTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "CubeDbTable")
{
}

std::int32_t CubeDbTable::InsertReadingNewKey(const std::wstring& name, const std::wstring& description)
{
    const DatabaseType database = GetDatabaseType();
    // One timestamp expression fills both cdb_created and cdb_updated, so a new row starts with
    // equal times.
    const wchar_t* now = CurrentTimestamp(database);
    return InsertWithNewKey(
        GetStatement(), database, GetTablePrefix(), GetStatementTerminator(),
        {L"qv_cube_db", L"cdb_db_key", L"qv_cube_db_seq", L"cdb_db_name, cdb_description, cdb_created, cdb_updated",
         [&](StatementText& sql) {
             // Values must follow the column list order above: name, description, created,
             // updated.
             sql << Literal{name} << L", " << Literal{description} << L", " << now << L", " << now;
         },
         [&](StatementText& sql) {
             // Finds the row by case-insensitive name and description, so an existing row that
             // differs only in case would match as well.
             sql << L"SELECT cdb_db_key FROM " << Table{L"qv_cube_db"} << L" WHERE UPPER(cdb_db_name) = UPPER("
                 << Literal{name} << L") AND UPPER(cdb_description) = UPPER(" << Literal{description} << L")";
         }});
}

RowSet<CubeDbTableRow> CubeDbTable::GetByDbName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<CubeDbTableRow>()} << L"\nFROM " << Table{L"qv_cube_db"} << L"\n"
        << L"WHERE UPPER(CAST(cdb_db_name AS VARCHAR(4000))) = UPPER(" << Literal{name} << L")";
    return RunQuery<CubeDbTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

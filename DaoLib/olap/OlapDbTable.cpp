/*
 * Inserts and reads qv_olap_db rows. The insert hands InsertWithNewKey the table, the key column,
 * the sequence, the column list and two writers: one writes the new values and the other writes a
 * query that reads the key back.
 */
#include "DaoLib/olap/OlapDbTable.h"

#include "DaoLib/core/DialectLiterals.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
OlapDbTable::OlapDbTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "OlapDbTable")
{
}

std::int32_t OlapDbTable::InsertReadingNewKey(const std::wstring& name, const std::wstring& description)
{
    const DatabaseType database = GetDatabaseType();
    // The same timestamp text fills both odb_created and odb_updated.
    const wchar_t* now = CurrentTimestamp(database);
    return InsertWithNewKey(
        GetStatement(), database, GetTablePrefix(), GetStatementTerminator(),
        {L"qv_olap_db", L"odb_db_key", L"qv_olap_db_seq", L"odb_db_name, odb_description, odb_created, odb_updated",
         [&](StatementText& sql) {
             sql << Literal{name} << L", " << Literal{description} << L", " << now << L", " << now;
         },
         [&](StatementText& sql) {
             // The key is read back by upper-cased name and description, so this query also finds
             // rows that differ only in letter case.
             sql << L"SELECT odb_db_key FROM " << Table{L"qv_olap_db"} << L" WHERE UPPER(odb_db_name) = UPPER("
                 << Literal{name} << L") AND UPPER(odb_description) = UPPER(" << Literal{description} << L")";
         }});
}

RowSet<OlapDbTableRow> OlapDbTable::GetByDbKey(std::int32_t dbKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapDbTableRow>()} << L"\nFROM " << Table{L"qv_olap_db"}
        << L"\nWHERE odb_db_key = " << dbKey;
    return RunQuery<OlapDbTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<OlapDbTableRow> OlapDbTable::GetByDbName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // GetNameComparison ends with an open UPPER( that the ")" after the literal closes, so every
    // override must end the same way.
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapDbTableRow>()} << L"\nFROM " << Table{L"qv_olap_db"} << L"\n"
        << GetNameComparison() << Literal{name} << L")";
    return RunQuery<OlapDbTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

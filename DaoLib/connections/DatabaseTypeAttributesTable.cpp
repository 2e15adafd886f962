/*
 * Reads and changes qv_database_type_attributes, where a row is found by attribute key, part
 * number and database type. Each method builds its statement text and adds the key filter through
 * WriteKey. Where one part of one database type is meant, it narrows the filter with
 * WritePartAndType and then runs the statement. Queries return a RowSet, while update and delete
 * return what RunChangeStatement reports.
 */
#include "DaoLib/connections/DatabaseTypeAttributesTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
DatabaseTypeAttributesTable::DatabaseTypeAttributesTable(RepositoryContext context,
                                                         std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "DatabaseTypeAttributesTable")
{
}

void DatabaseTypeAttributesTable::WriteKey(StatementText& sql, const std::wstring& key)
{
    // The key match ignores case on both sides, so 'Port' finds a row stored as 'PORT'.
    sql << L" WHERE UPPER(dta_key) = UPPER(" << Literal{key} << L")";
}

void DatabaseTypeAttributesTable::WritePartAndType(StatementText& sql, std::int32_t partNumber, std::int32_t dbType)
{
    // Starts with AND, so it is only valid after WriteKey has opened the WHERE clause.
    sql << L" AND dta_part_number = " << partNumber << L" AND dta_db_type = " << dbType;
}

void DatabaseTypeAttributesTable::Insert(const std::wstring& key, std::int32_t partNumber, std::int32_t dbType,
                                         const std::wstring& value)
{
    StatementText sql = NewStatementText();
    // The key is stored in the case given, though every lookup compares it in upper case.
    sql << L"INSERT INTO " << Table{L"qv_database_type_attributes"}
        << L" (dta_key, dta_part_number, dta_db_type, dta_value) VALUES (" << Literal{key} << L", " << partNumber
        << L", " << dbType << L", " << Literal{value} << L")";
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<DatabaseTypeAttributesTableRow> DatabaseTypeAttributesTable::GetByKey(const std::wstring& key)
{
    // With no part or type filter, this returns every part for every database type under the key.
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<DatabaseTypeAttributesTableRow>()} << L" FROM "
        << Table{L"qv_database_type_attributes"};
    WriteKey(sql, key);
    return RunQuery<DatabaseTypeAttributesTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<DatabaseTypeAttributesTableRow> DatabaseTypeAttributesTable::GetByKeyDbTypeAndPart(const std::wstring& key,
                                                                                          std::int32_t partNumber,
                                                                                          std::int32_t dbType)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<DatabaseTypeAttributesTableRow>()} << L" FROM "
        << Table{L"qv_database_type_attributes"};
    WriteKey(sql, key);
    WritePartAndType(sql, partNumber, dbType);
    return RunQuery<DatabaseTypeAttributesTableRow>(GetSharedStatement(), sql.Finish());
}

// Sets the value of just one part of one database type; if no such row exists, nothing is
// inserted.
bool DatabaseTypeAttributesTable::UpdateValue(const std::wstring& key, std::int32_t partNumber, std::int32_t dbType,
                                              const std::wstring& value)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_database_type_attributes"} << L" SET dta_value = " << Literal{value};
    WriteKey(sql, key);
    WritePartAndType(sql, partNumber, dbType);
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// Removes all parts of the key for all database types at once.
bool DatabaseTypeAttributesTable::DeleteByKey(const std::wstring& key)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_database_type_attributes"};
    WriteKey(sql, key);
    return RunChangeStatement(GetStatement(), sql.Finish());
}

// Removes only the single part named by partNumber and dbType.
bool DatabaseTypeAttributesTable::DeleteByKeyDbTypeAndPart(const std::wstring& key, std::int32_t partNumber,
                                                           std::int32_t dbType)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_database_type_attributes"};
    WriteKey(sql, key);
    WritePartAndType(sql, partNumber, dbType);
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

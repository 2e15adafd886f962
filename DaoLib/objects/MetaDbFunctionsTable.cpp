/*
 * Builds the SQL for qv_meta_db_functions as wide text and runs it on the repository statement.
 * Row queries start from SelectAll and add a WHERE clause. Matches on name, group, set or database
 * apply UPPER to both sides, so they ignore case, while the key is matched as a plain number.
 * Inserts go through InsertWithNewKey. Both the insert and UpdateByFuncKey write the change time
 * through WriteTimestamp, whose literal depends on the database type that the subclass returns.
 */
#include "DaoLib/objects/MetaDbFunctionsTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/SqlLiterals.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
MetaDbFunctionsTable::MetaDbFunctionsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "MetaDbFunctionsTable")
{
}

// Oracle takes its date expression; SQL Server's datetime and Teradata's default timestamp keep 3 digits of
// the fraction, DB2's 7.
void MetaDbFunctionsTable::WriteTimestamp(StatementText& sql, const TIMESTAMP_STRUCT& updated) const
{
    // GetDatabaseType is pure virtual here, so the subclass picks the branch; SQL Server and
    // Teradata both take the default case.
    switch (GetDatabaseType())
    {
    case DatabaseOracle: sql << FormatOracleTimestampLiteral(updated).c_str(); return;
    case DatabaseDb2: sql << L"'" << FormatTimestampLiteral(updated, 7).c_str() << L"'"; return;
    default: sql << L"'" << FormatTimestampLiteral(updated, 3).c_str() << L"'"; return;
    }
}

// Returns the text unfinished so that callers can append a WHERE clause before Finish. The column
// list comes from GetSelectColumnList for the row type.
StatementText MetaDbFunctionsTable::SelectAll() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaDbFunctionsTableRow>()} << L" FROM "
        << Table{L"qv_meta_db_functions"};
    return sql;
}

std::int32_t MetaDbFunctionsTable::Insert(const MetaDbFunction& f)
{
    // The first lambda writes the twelve values in the order of the column list above. The second
    // builds a query that finds the new row's key by name, set and database, each compared without
    // case. The key column and sequence name are passed alongside.
    return InsertWithNewKey(GetStatement(), GetDatabaseType(), GetTablePrefix(), GetStatementTerminator(),
                            {L"qv_meta_db_functions", L"mdf_func_key", L"qv_meta_db_functions_seq",
                             L"mdf_name, mdf_set_name, mdf_db_name, mdf_group, mdf_group_order, mdf_func_order, "
                             L"mdf_description, mdf_syntax, mdf_model, mdf_def_col_start, mdf_def_col_end, "
                             L"mdf_updated",
                             [&](StatementText& sql) {
                                 sql << Literal{f.name} << L", " << Literal{f.setName} << L", " << Literal{f.dbName}
                                     << L", " << Literal{f.group} << L", " << f.groupOrder << L", " << f.funcOrder
                                     << L", " << Literal{f.description} << L", " << Literal{f.syntax} << L", "
                                     << Literal{f.model} << L", " << f.defColStart << L", " << f.defColEnd << L", ";
                                 // The comma written just before makes mdf_updated the last value,
                                 // and WriteTimestamp adds no separator of its own.
                                 WriteTimestamp(sql, f.updated);
                             },
                             [&](StatementText& sql) {
                                 sql << L"SELECT mdf_func_key FROM " << Table{L"qv_meta_db_functions"}
                                     << L" WHERE UPPER(mdf_name) = UPPER(" << Literal{f.name}
                                     << L") AND UPPER(mdf_set_name) = UPPER(" << Literal{f.setName}
                                     << L") AND UPPER(mdf_db_name) = UPPER(" << Literal{f.dbName} << L")";
                             }});
}

RowSet<MetaDbFunctionsSetName> MetaDbFunctionsTable::GetSetNames()
{
    StatementText sql = NewStatementText();
    // DISTINCT keeps spellings that differ only in case apart on a case-sensitive database, so
    // 'Std' and 'STD' can come back as two names that GetBySetName treats as one set.
    sql << L"SELECT DISTINCT mdf_set_name FROM " << Table{L"qv_meta_db_functions"};
    return RunQuery<MetaDbFunctionsSetName>(GetSharedStatement(), sql.Finish());
}

RowSet<MetaDbFunctionsDatabaseName> MetaDbFunctionsTable::GetDatabaseNames()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT DISTINCT mdf_db_name FROM " << Table{L"qv_meta_db_functions"};
    return RunQuery<MetaDbFunctionsDatabaseName>(GetSharedStatement(), sql.Finish());
}

RowSet<MetaDbFunctionsTableRow> MetaDbFunctionsTable::GetByFuncKey(std::int32_t funcKey)
{
    StatementText sql = SelectAll();
    // The key is streamed as a number, with no quotes.
    sql << L" WHERE mdf_func_key = " << funcKey;
    return RunQuery<MetaDbFunctionsTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<MetaDbFunctionsTableRow> MetaDbFunctionsTable::GetBySetName(const std::wstring& setName)
{
    StatementText sql = SelectAll();
    // Rows come back sorted by group order, and by function order within each group.
    sql << L" WHERE UPPER(mdf_set_name) = UPPER(" << Literal{setName} << L") ORDER BY mdf_group_order, mdf_func_order";
    return RunQuery<MetaDbFunctionsTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<MetaDbFunctionsTableRow> MetaDbFunctionsTable::GetByDbSetGroupAndName(const std::wstring& name,
                                                                             const std::wstring& group,
                                                                             const std::wstring& setName,
                                                                             const std::wstring& dbName)
{
    StatementText sql = SelectAll();
    // All four conditions must hold, and each ignores case.
    sql << L" WHERE UPPER(mdf_name) = UPPER(" << Literal{name} << L") AND UPPER(mdf_group) = UPPER(" << Literal{group}
        << L") AND UPPER(mdf_set_name) = UPPER(" << Literal{setName} << L") AND UPPER(mdf_db_name) = UPPER("
        << Literal{dbName} << L")";
    return RunQuery<MetaDbFunctionsTableRow>(GetSharedStatement(), sql.Finish());
}

bool MetaDbFunctionsTable::UpdateByFuncKey(std::int32_t funcKey, const MetaDbFunction& f)
{
    StatementText sql = NewStatementText();
    // Every column except the key is overwritten, so a caller changing one field must still pass
    // the whole function.
    sql << L"UPDATE " << Table{L"qv_meta_db_functions"} << L" SET mdf_name = " << Literal{f.name}
        << L", mdf_set_name = " << Literal{f.setName} << L", mdf_db_name = " << Literal{f.dbName} << L", mdf_group = "
        << Literal{f.group} << L", mdf_group_order = " << f.groupOrder << L", mdf_func_order = " << f.funcOrder
        << L", mdf_description = " << Literal{f.description} << L", mdf_syntax = " << Literal{f.syntax}
        << L", mdf_model = " << Literal{f.model} << L", mdf_def_col_start = " << f.defColStart
        << L", mdf_def_col_end = " << f.defColEnd << L", mdf_updated = ";
    WriteTimestamp(sql, f.updated);
    sql << L" WHERE mdf_func_key = " << funcKey;
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool MetaDbFunctionsTable::RenameSet(const std::wstring& oldName, const std::wstring& newName)
{
    StatementText sql = NewStatementText();
    // The old name is matched without case, but the new name is stored exactly as given. Renaming
    // 'std' to 'Std' therefore also rewrites rows spelled 'STD'.
    sql << L"UPDATE " << Table{L"qv_meta_db_functions"} << L" SET mdf_set_name = " << Literal{newName}
        << L" WHERE UPPER(mdf_set_name) = UPPER(" << Literal{oldName} << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}

bool MetaDbFunctionsTable::DeleteBySetName(const std::wstring& setName)
{
    StatementText sql = NewStatementText();
    // Removes every function of the set, whatever the case of the stored set name.
    sql << L"DELETE FROM " << Table{L"qv_meta_db_functions"} << L" WHERE UPPER(mdf_set_name) = UPPER("
        << Literal{setName} << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

/*
 * Builds and runs the SQL for qv_index_col_v, the versioned index-column table. Each method writes
 * its statement into a StatementText from NewStatementText, with numbers written directly and
 * texts as Literal values. Inserts, updates and deletes go to RunChangeStatement; the two key
 * lookups go to RunQuery. Insert alone delegates to InsertReadingObjKey, passing it the table
 * prefix, terminator and dialect. Both updates share WriteTexts for their six text assignments,
 * and both reads share the private Select.
 */
#include "DaoLib/indexes/IndexColVTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"
#include "DaoLib/indexes/InsertReadingObjKey.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
IndexColVTable::IndexColVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "IndexColVTable")
{
}

// Returns the number that InsertReadingObjKey::Run yields for this row; every other change method
// here returns a success flag instead.
std::int32_t IndexColVTable::Insert(std::int32_t versionNo, std::int32_t objKey, std::int32_t indexKey,
                                    std::int32_t columnNo, const std::wstring& column, const std::wstring& foreignTable,
                                    const std::wstring& foreignColumn, const std::wstring& columnOrder,
                                    const std::wstring& table, const std::wstring& includeFlag)
{
    // All three lambdas capture the arguments by reference, so this object must be run before the
    // function returns, as it is below.
    const InsertReadingObjKey insert{
        GetTablePrefix(),
        GetStatementTerminator(),
        GetDatabaseType(),
        L"qv_index_col_v",
        L"ic_version_no, ic_obj_key, ic_index_key, ic_column_no, ic_column, ic_foreign_table, ic_foreign_column, "
        L"ic_column_order, ic_table, ic_include_flag",
        [&](StatementText& sql) {
            // Values must match the column list one for one: version, object key, index key and
            // column number as bare numbers, then the six texts as literals.
            sql << versionNo << L", " << objKey << L", " << indexKey << L", " << columnNo << L", " << Literal{column}
                << L", " << Literal{foreignTable} << L", " << Literal{foreignColumn} << L", " << Literal{columnOrder}
                << L", " << Literal{table} << L", " << Literal{includeFlag};
        },
        [&](StatementText& sql) { sql << L"ic_version_no = " << versionNo << L" AND ic_index_key = " << indexKey; },
        [&](StatementText& sql) {
            // This condition names the full identity of the new row (version, object, index and
            // column number), while the previous one covers only version and index.
            sql << L"ic_version_no = " << versionNo << L" AND ic_obj_key = " << objKey << L" AND ic_index_key = "
                << indexKey << L" AND ic_column_no = " << columnNo;
        }};
    return insert.Run(GetStatement());
}

RowSet<IndexColVTableRow> IndexColVTable::GetByObjKey(std::int32_t objKey)
{
    // No version is given, so the rows of every version of the object come back.
    return Select(L"ic_obj_key", objKey);
}

RowSet<IndexColVTableRow> IndexColVTable::GetByIndexKey(std::int32_t indexKey)
{
    // Returns the index's rows of every version.
    return Select(L"ic_index_key", indexKey);
}

// Addressed by version, index and column number as well: other versions and columns keep their rows.
bool IndexColVTable::UpdateByObjKey(std::int32_t objKey, std::int32_t versionNo, std::int32_t indexKey,
                                    std::int32_t columnNo, const std::wstring& column, const std::wstring& foreignTable,
                                    const std::wstring& foreignColumn, const std::wstring& columnOrder,
                                    const std::wstring& table, const std::wstring& includeFlag)
{
    StatementText sql = NewStatementText();
    // Version, index key and column number are set to the same values the WHERE clause matches, so
    // in effect only the six texts change; ic_obj_key is never set.
    sql << L"UPDATE " << Table{L"qv_index_col_v"} << L" SET " << L"    ic_version_no = " << versionNo << L", "
        << L"    ic_index_key = " << indexKey << L", " << L"    ic_column_no = " << columnNo << L", ";
    // WriteTexts ends with a space, which lets the WHERE follow directly.
    WriteTexts(sql, column, foreignTable, foreignColumn, columnOrder, table, includeFlag);
    // Example: objKey 7, versionNo 2, indexKey 3, columnNo 1 updates only rows holding all four
    // values, so version 1 of the same column keeps its texts.
    sql << L"WHERE ic_obj_key = " << objKey << L" AND ic_version_no = " << versionNo << L" AND ic_index_key = "
        << indexKey << L" AND ic_column_no = " << columnNo;
    return Run(sql);
}

// Addressed by version and column number as well.
bool IndexColVTable::UpdateByIndexKey(std::int32_t indexKey, std::int32_t versionNo, std::int32_t,
                                      std::int32_t columnNo, const std::wstring& column,
                                      const std::wstring& foreignTable, const std::wstring& foreignColumn,
                                      const std::wstring& columnOrder, const std::wstring& table,
                                      const std::wstring& includeFlag)
{
    StatementText sql = NewStatementText();
    // As in UpdateByObjKey, the version and column number written here equal those tested in the
    // WHERE, so only the texts change.
    sql << L"UPDATE " << Table{L"qv_index_col_v"} << L" SET " << L"    ic_version_no = " << versionNo << L", "
        << L"    ic_column_no = " << columnNo << L", ";
    WriteTexts(sql, column, foreignTable, foreignColumn, columnOrder, table, includeFlag);
    // No object key is tested, so every row with this index key, version and column number is
    // updated.
    sql << L"WHERE ic_index_key = " << indexKey << L" AND ic_version_no = " << versionNo << L" AND ic_column_no = "
        << columnNo;
    return Run(sql);
}

bool IndexColVTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Removes the object's rows of every version in one statement.
    sql << L"DELETE FROM " << Table{L"qv_index_col_v"} << L" " << L"WHERE ic_obj_key = " << objKey;
    return Run(sql);
}

bool IndexColVTable::DeleteByIndexKey(std::int32_t indexKey)
{
    StatementText sql = NewStatementText();
    // Removes the index's rows of every version.
    sql << L"DELETE FROM " << Table{L"qv_index_col_v"} << L" " << L"WHERE ic_index_key = " << indexKey;
    return Run(sql);
}

RowSet<IndexColVTableRow> IndexColVTable::Select(const wchar_t* keyColumn, std::int32_t key)
{
    StatementText sql = NewStatementText();
    // keyColumn goes into the SQL as raw text, so callers pass only fixed column names; the key is
    // written as a number.
    sql << L"SELECT " << Columns{GetSelectColumnList<IndexColVTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_index_col_v"} << L"\n"
        << L"WHERE " << keyColumn << L" = " << key;
    // Queries run on the shared statement, while changes use GetStatement.
    return RunQuery<IndexColVTableRow>(GetSharedStatement(), sql.Finish());
}

void IndexColVTable::WriteTexts(StatementText& sql, const std::wstring& column, const std::wstring& foreignTable,
                                const std::wstring& foreignColumn, const std::wstring& columnOrder,
                                const std::wstring& table, const std::wstring& includeFlag) const
{
    // Each assignment is indented and followed by ", " except the last, which ends with a space so
    // the caller's WHERE can follow.
    sql << L"    ic_column = " << Literal{column} << L", " << L"    ic_foreign_table = " << Literal{foreignTable}
        << L", " << L"    ic_foreign_column = " << Literal{foreignColumn} << L", " << L"    ic_column_order = "
        << Literal{columnOrder} << L", " << L"    ic_table = " << Literal{table} << L", " << L"    ic_include_flag = "
        << Literal{includeFlag} << L" ";
}

bool IndexColVTable::Run(const StatementText& sql)
{
    // Returns the bool that RunChangeStatement gives for the finished text.
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

/*
 * Implements qv_index_col access by composing SQL in a StatementText and running it through the
 * statement held by RepositoryTable. Every insert hands its column list and a value writer to
 * InsertRow, which builds an InsertReadingObjKey from the table prefix, statement terminator, the
 * subclass's database type and two row conditions, then returns that object's result. Queries go
 * through Select, which writes the SELECT and FROM part and lets each caller append its own WHERE
 * and ORDER BY. Updates and deletes go through Run. Integers are streamed in bare, texts wrapped
 * in Literal.
 */
#include "DaoLib/indexes/IndexColTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"
#include "DaoLib/indexes/InsertReadingObjKey.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
// The context and statement are moved into RepositoryTable, from which the prefix, terminator and
// statements used below are read back.
IndexColTable::IndexColTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "IndexColTable")
{
}

std::int32_t IndexColTable::Insert(std::int32_t objKey, std::int32_t indexKey, std::int32_t columnNo,
                                   const std::wstring& column, const std::wstring& foreignTable,
                                   const std::wstring& foreignColumn, const std::wstring& columnOrder,
                                   const std::wstring& table, const std::wstring& includeFlag)
{
    // The value writer must follow the column string's order; all nine columns are set here, so
    // (7, 3, 2, ...) starts the values as 7, 3, 2.
    return InsertRow(objKey, indexKey, columnNo,
                     L"ic_obj_key, ic_index_key, ic_column_no, ic_column, ic_foreign_table, ic_foreign_column, "
                     L"ic_column_order, ic_table, ic_include_flag",
                     [&](StatementText& sql) {
                         sql << objKey << L", " << indexKey << L", " << columnNo << L", " << Literal{column} << L", "
                             << Literal{foreignTable} << L", " << Literal{foreignColumn} << L", "
                             << Literal{columnOrder} << L", " << Literal{table} << L", " << Literal{includeFlag};
                     });
}

std::int32_t IndexColTable::InsertColumnWithoutForeignKey(std::int32_t objKey, std::int32_t indexKey,
                                                          const std::wstring& column, std::int32_t columnNo)
{
    return InsertRow(objKey, indexKey, columnNo,
                     L"ic_obj_key, ic_index_key, ic_column, ic_column_no, ic_foreign_table, ic_foreign_column",
                     [&](StatementText& sql) {
                         // Here ic_column comes before ic_column_no in the list, so the writer
                         // follows that order. The foreign columns get explicit NULLs cast to
                         // char, while ic_column_order, ic_table and ic_include_flag are left out
                         // and take the table's defaults.
                         sql << objKey << L", " << indexKey << L", " << Literal{column} << L", " << columnNo << L", "
                             << L"cast(null as char),cast(null as char)";
                     });
}

std::int32_t IndexColTable::InsertForeignKeyColumn(std::int32_t objKey, std::int32_t indexKey,
                                                   const std::wstring& column, std::int32_t columnNo,
                                                   std::wstring foreignTable, std::wstring foreignColumn)
{
    // Only forwards, so the row written is the same as from InsertForeignKeyColumnRef.
    return InsertForeignKeyColumnRef(objKey, indexKey, column, columnNo, foreignTable, foreignColumn);
}

std::int32_t IndexColTable::InsertIncludedColumn(std::int32_t objKey, std::int32_t indexKey, const std::wstring& column,
                                                 std::int32_t columnNo)
{
    return InsertRow(objKey, indexKey, columnNo,
                     L"ic_obj_key, ic_index_key, ic_column, ic_column_no, ic_foreign_table, ic_foreign_column, "
                     L"ic_include_flag",
                     [&](StatementText& sql) {
                         // The literal 'Y' for ic_include_flag is written straight into the text.
                         sql << objKey << L", " << indexKey << L", " << Literal{column} << L", " << columnNo << L", "
                             << L"cast(null as char),cast(null as char), 'Y'";
                     });
}

std::int32_t IndexColTable::InsertForeignKeyColumnRef(std::int32_t objKey, std::int32_t indexKey,
                                                      const std::wstring& column, std::int32_t columnNo,
                                                      const std::wstring& foreignTable,
                                                      const std::wstring& foreignColumn)
{
    return InsertRow(objKey, indexKey, columnNo,
                     L"ic_obj_key, ic_index_key, ic_column, ic_column_no, ic_foreign_table, ic_foreign_column",
                     [&](StatementText& sql) {
                         // Unlike Insert, ic_column_order, ic_table and ic_include_flag are not
                         // listed.
                         sql << objKey << L", " << indexKey << L", " << Literal{column} << L", " << columnNo << L", "
                             << Literal{foreignTable} << L", " << Literal{foreignColumn};
                     });
}

std::int32_t IndexColTable::InsertColumn(std::int32_t objKey, std::int32_t indexKey, const std::wstring& column,
                                         std::int32_t columnNo)
{
    // The foreign columns are omitted rather than written as NULL, so a table default on them
    // would apply here but not in InsertColumnWithoutForeignKey.
    return InsertRow(objKey, indexKey, columnNo, L"ic_obj_key, ic_index_key, ic_column, ic_column_no",
                     [&](StatementText& sql) {
                         sql << objKey << L", " << indexKey << L", " << Literal{column} << L", " << columnNo;
                     });
}

RowSet<IndexColTableRow> IndexColTable::GetByObjKey(std::int32_t objKey)
{
    // No ORDER BY, so the rows of every index of the object come back in the database's own order.
    return Select([&](StatementText& sql) { sql << L"WHERE ic_obj_key = " << objKey; });
}

RowSet<IndexColTableRow> IndexColTable::GetByIndexKey(std::int32_t indexKey)
{
    return Select([&](StatementText& sql) { sql << L"WHERE ic_index_key = " << indexKey; });
}

RowSet<IndexColTableRow> IndexColTable::GetByIndexKeyOrderedByIncludeFlag(std::int32_t indexKey)
{
    return Select([&](StatementText& sql) {
        // Rows sort by flag first and by column number within each flag; where NULL flags fall
        // relative to 'Y' depends on the database's NULL ordering.
        sql << L"WHERE ic_index_key = " << indexKey << L" order by ic_include_flag, ic_column_no ";
    });
}

RowSet<IndexColTableRow> IndexColTable::GetByIndexKeyOrderedByColumnNo(std::int32_t indexKey)
{
    return Select([&](StatementText& sql) {
        // The WHERE fixes ic_index_key, so the order comes down to ic_column_no ascending.
        sql << L"WHERE ic_index_key = " << indexKey << L" order by ic_index_key, ic_column_no ";
    });
}

RowSet<IndexColTableRow> IndexColTable::GetByObjKeyAndColumnName(std::int32_t objKey, const std::wstring& column)
{
    return Select([&](StatementText& sql) {
        // Both sides are upper-cased, so 'Id' and 'ID' both match a stored 'id'.
        sql << L"WHERE ic_obj_key = " << objKey << L" and upper(ic_column) = upper(" << Literal{column} << L")";
    });
}

RowSet<IndexColTableRow> IndexColTable::GetPrimaryIndexColumns(std::int32_t objKey)
{
    return Select([&](StatementText& sql) {
        // The subquery picks the largest ih_index_key among the object's 'P' headers. With none,
        // it yields NULL, the equality never holds, and the result is empty. Primary headers 4 and
        // 9 for object 7 give index 9's columns.
        sql << L"WHERE ic_obj_key = " << objKey << L"\n"
            << L"AND ic_index_key = (\n"
            << L"    SELECT MAX(ih_index_key)\n"
            << L"    FROM " << Table{L"qv_index_header"} << L"\n"
            << L"    WHERE ih_obj_key = " << objKey << L"\n"
            << L"    AND ih_index_type = 'P')\n"
            << L"ORDER BY ic_column_no";
    });
}

// Addressed by index and column number as well: the object's other column rows keep their own.
bool IndexColTable::UpdateByObjKey(std::int32_t objKey, std::int32_t indexKey, std::int32_t columnNo,
                                   const std::wstring& column, const std::wstring& foreignTable,
                                   const std::wstring& foreignColumn, const std::wstring& columnOrder,
                                   const std::wstring& table, const std::wstring& includeFlag)
{
    StatementText sql = NewStatementText();
    // ic_index_key and ic_column_no are set to the very values the WHERE matches, so they stay as
    // they were; ic_obj_key is not in the SET list. (7, 3, 2, ...) rewrites only object 7's index
    // 3, column 2.
    sql << L"UPDATE " << Table{L"qv_index_col"} << L" SET " << L"    ic_index_key = " << indexKey << L", "
        << L"    ic_column_no = " << columnNo << L", " << L"    ic_column = " << Literal{column} << L", "
        << L"    ic_foreign_table = " << Literal{foreignTable} << L", " << L"    ic_foreign_column = "
        << Literal{foreignColumn} << L", " << L"    ic_column_order = " << Literal{columnOrder} << L", "
        << L"    ic_table = " << Literal{table} << L", " << L"    ic_include_flag = " << Literal{includeFlag} << L" "
        << L"WHERE ic_obj_key = " << objKey << L" AND ic_index_key = " << indexKey << L" AND ic_column_no = "
        << columnNo;
    return Run(sql);
}

// Addressed by column number as well: the index's other column rows keep their own.
bool IndexColTable::UpdateByIndexKey(std::int32_t indexKey, std::int32_t, std::int32_t columnNo,
                                     const std::wstring& column, const std::wstring& foreignTable,
                                     const std::wstring& foreignColumn, const std::wstring& columnOrder,
                                     const std::wstring& table, const std::wstring& includeFlag)
{
    StatementText sql = NewStatementText();
    // The unnamed second parameter is unread, and the WHERE has no ic_obj_key term. So every row
    // with this index key and column number is rewritten, whichever object it belongs to; neither
    // key column is in the SET list.
    sql << L"UPDATE " << Table{L"qv_index_col"} << L" SET " << L"    ic_column_no = " << columnNo << L", "
        << L"    ic_column = " << Literal{column} << L", " << L"    ic_foreign_table = " << Literal{foreignTable}
        << L", " << L"    ic_foreign_column = " << Literal{foreignColumn} << L", " << L"    ic_column_order = "
        << Literal{columnOrder} << L", " << L"    ic_table = " << Literal{table} << L", " << L"    ic_include_flag = "
        << Literal{includeFlag} << L" " << L"WHERE ic_index_key = " << indexKey << L" AND ic_column_no = " << columnNo;
    return Run(sql);
}

bool IndexColTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_index_col"} << L" " << L"WHERE ic_obj_key = " << objKey;
    return Run(sql);
}

bool IndexColTable::DeleteByIndexKey(std::int32_t indexKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_index_col"} << L" " << L"WHERE ic_index_key = " << indexKey;
    return Run(sql);
}

bool IndexColTable::DeleteByObjKeyAndIndexKey(std::int32_t objKey, std::int32_t indexKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_index_col"} << L" WHERE " << L"ic_obj_key = " << objKey << L" AND "
        << L"ic_index_key = " << indexKey;
    return Run(sql);
}

std::int32_t IndexColTable::InsertRow(std::int32_t objKey, std::int32_t indexKey, std::int32_t columnNo,
                                      const wchar_t* columns, const std::function<void(StatementText&)>& writeValues)
{
    // The lambdas capture the keys by reference, which holds because insert lives only in this
    // call and runs before it returns. The first condition names the row by index key and column
    // number; the second adds the object key. GetDatabaseType is where the subclass's database
    // enters the insert.
    const InsertReadingObjKey insert{
        GetTablePrefix(),
        GetStatementTerminator(),
        GetDatabaseType(),
        L"qv_index_col",
        columns,
        writeValues,
        [&](StatementText& sql) { sql << L"ic_index_key = " << indexKey << L" AND ic_column_no = " << columnNo; },
        [&](StatementText& sql) {
            sql << L"ic_obj_key = " << objKey << L" AND ic_index_key = " << indexKey << L" AND ic_column_no = "
                << columnNo;
        }};
    return insert.Run(GetStatement());
}

RowSet<IndexColTableRow> IndexColTable::Select(const std::function<void(StatementText&)>& writeCondition)
{
    StatementText sql = NewStatementText();
    // Both the column list and the rows RunQuery reads are keyed on IndexColTableRow. The trailing
    // newline lets the caller's text start directly with WHERE.
    sql << L"SELECT " << Columns{GetSelectColumnList<IndexColTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_index_col"} << L"\n";
    // Each caller writes its own WHERE and may add ORDER BY; a writer that wrote nothing would
    // select the whole table.
    writeCondition(sql);
    // Queries run on the shared statement handle, while Run and InsertRow use GetStatement().
    return RunQuery<IndexColTableRow>(GetSharedStatement(), sql.Finish());
}

bool IndexColTable::Run(const StatementText& sql)
{
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

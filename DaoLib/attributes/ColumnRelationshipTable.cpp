/*
 * Reads and changes qv_column_relationship rows with one SQL text for every repository database.
 * Each row ties a column of an object (object key, column key) to a related column key, with a
 * relation type and an order. Reads on a single key go through GetWhere, which appends a condition
 * prefix and the number. Every change goes through RunChange, which returns RunChangeStatement's
 * bool. Only GetByObjKeyColKeyAndRelType sorts its rows, by cr_order.
 */
#include "DaoLib/attributes/ColumnRelationshipTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ColumnRelationshipTable::ColumnRelationshipTable(RepositoryContext context,
                                                 std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ColumnRelationshipTable")
{
}

// Writes the five values in the column list's order; only relType is a literal, and nothing checks
// for an existing row first.
void ColumnRelationshipTable::Insert(std::int32_t objKey, std::int32_t colKey, const std::wstring& relType,
                                     std::int32_t order, std::int32_t relColKey)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_column_relationship"} << L" "
        << L"(cr_obj_key, cr_col_key, cr_rel_type, cr_order, cr_rel_col_key) " << L"VALUES " << L"(" << objKey << L", "
        << colKey << L", " << Literal{relType} << L", " << order << L", " << relColKey << L")";
    RunStatement(GetStatement(), sql.Finish());
}

RowSet<ColumnRelationshipTableRow> ColumnRelationshipTable::GetByObjKey(std::int32_t objKey)
{
    return GetWhere(L"WHERE cr_obj_key = ", objKey);
}

RowSet<ColumnRelationshipTableRow> ColumnRelationshipTable::GetByColKey(std::int32_t colKey)
{
    // Matches the column key alone, so rows of several objects can come back, because column keys
    // repeat across column tables.
    return GetWhere(L"WHERE cr_col_key = ", colKey);
}

RowSet<ColumnRelationshipTableRow> ColumnRelationshipTable::GetByRelColKey(std::int32_t relColKey)
{
    // Finds the rows in which the given column is the related side rather than the owning one.
    return GetWhere(L"WHERE cr_rel_col_key = ", relColKey);
}

// Compares cr_rel_type as written, without UPPER, unlike the type and name matches in the other
// tables here, and sorts by cr_order.
RowSet<ColumnRelationshipTableRow> ColumnRelationshipTable::GetByObjKeyColKeyAndRelType(std::int32_t objKey,
                                                                                        std::int32_t colKey,
                                                                                        const std::wstring& relType)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ColumnRelationshipTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_column_relationship"} << L" \n"
        << L"WHERE cr_obj_key = " << objKey << L" AND cr_col_key = " << colKey << L" AND cr_rel_type = "
        << Literal{relType} << L" " << L"ORDER BY cr_order";
    return RunQuery<ColumnRelationshipTableRow>(GetSharedStatement(), sql.Finish());
}

// Every row of the object gets the same four values: if object 5 has rows for columns 1 and 2,
// both end up with the given colKey.
bool ColumnRelationshipTable::UpdateByObjKey(std::int32_t objKey, std::int32_t colKey, const std::wstring& relType,
                                             std::int32_t order, std::int32_t relColKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_column_relationship"} << L" SET " << L"    cr_col_key = " << colKey << L", "
        << L"    cr_rel_type = " << Literal{relType} << L", " << L"    cr_order = " << order << L", "
        << L"    cr_rel_col_key = " << relColKey << L" " << L"WHERE cr_obj_key = " << objKey;
    return RunChange(sql);
}

// Column keys are unique only within their column table, so the object is part of the condition.
bool ColumnRelationshipTable::UpdateByColKey(std::int32_t colKey, std::int32_t objKey, const std::wstring& relType,
                                             std::int32_t order, std::int32_t relColKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_column_relationship"} << L" SET " << L"    cr_rel_type = " << Literal{relType}
        << L", " << L"    cr_order = " << order << L", " << L"    cr_rel_col_key = " << relColKey << L" "
        << L"WHERE cr_col_key = " << colKey << L" AND cr_obj_key = " << objKey;
    return RunChange(sql);
}

// objKey is ignored, so the rows of every object whose related column is relColKey are changed.
bool ColumnRelationshipTable::UpdateByRelColKey(std::int32_t relColKey, std::int32_t /*objKey*/, std::int32_t colKey,
                                                const std::wstring& relType, std::int32_t order)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_column_relationship"} << L" SET " << L"    cr_col_key = " << colKey << L", "
        << L"    cr_rel_type = " << Literal{relType} << L", " << L"    cr_order = " << order << L" "
        << L"WHERE cr_rel_col_key = " << relColKey;
    return RunChange(sql);
}

// Removes every relationship of the object, of any type.
bool ColumnRelationshipTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_column_relationship"} << L" " << L"WHERE cr_obj_key = " << objKey;
    return RunChange(sql);
}

// Removes the column's rows of every relation type.
bool ColumnRelationshipTable::DeleteByObjKeyAndColKey(std::int32_t objKey, std::int32_t colKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_column_relationship"} << L" " << L"WHERE cr_obj_key = " << objKey << L" "
        << L"AND cr_col_key = " << colKey;
    return RunChange(sql);
}

bool ColumnRelationshipTable::DeleteByRelColKey(std::int32_t relColKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_column_relationship"} << L" " << L"WHERE cr_rel_col_key = " << relColKey;
    return RunChange(sql);
}

// The condition must end where a number can follow: L"WHERE cr_obj_key = " with 12 gives "WHERE
// cr_obj_key = 12"; the rows are not sorted.
RowSet<ColumnRelationshipTableRow> ColumnRelationshipTable::GetWhere(const wchar_t* condition, std::int32_t key)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ColumnRelationshipTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_column_relationship"} << L"\n"
        << condition << key;
    return RunQuery<ColumnRelationshipTableRow>(GetSharedStatement(), sql.Finish());
}

// Takes the text by const reference, so Finish is called on a const StatementText.
bool ColumnRelationshipTable::RunChange(const StatementText& sql)
{
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

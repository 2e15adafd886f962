/*
 * Builds and runs the SQL for qv_table_joins. Every key lookup goes through the private Select,
 * which adds a WHERE text and, when one is given, a numeric key to a SELECT over the row's
 * columns, then runs it on the shared statement. IsEmpty, UpdateByJoinKey and
 * DeleteByObjKeyAndObjType run on GetStatement instead. Keys are written into the statement text
 * as numbers, not bound as parameters.
 */
#include "DaoLib/stage/TableJoinsTable.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
TableJoinsTable::TableJoinsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "TableJoinsTable")
{
}

RowSet<TableJoinsTableRow> TableJoinsTable::Select(const wchar_t* condition, std::optional<std::int32_t> key)
{
    StatementText sql = NewStatementText();
    // For GetByJoinKey(7) the text reads: SELECT and the column list, FROM and the table as Table
    // renders it, then WHERE tj_join_key = 7, one clause per line.
    sql << L"SELECT " << Columns{GetSelectColumnList<TableJoinsTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_table_joins"} << L"\n"
        << condition;
    // GetOrphans passes no key because its condition is already complete. Every other caller's
    // condition ends in "= " and needs the number after it.
    if (key)
        sql << *key;
    return RunQuery<TableJoinsTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<TableJoinsTableRow> TableJoinsTable::GetByJoinKey(std::int32_t joinKey)
{
    return Select(L"WHERE tj_join_key = ", joinKey);
}

RowSet<TableJoinsTableRow> TableJoinsTable::GetByParentObjKey(std::int32_t objKey)
{
    return Select(L"WHERE tj_parent_obj_key = ", objKey);
}

RowSet<TableJoinsTableRow> TableJoinsTable::GetByParentColKey(std::int32_t colKey)
{
    return Select(L"WHERE tj_parent_col_key = ", colKey);
}

RowSet<TableJoinsTableRow> TableJoinsTable::GetByChildObjKey(std::int32_t objKey)
{
    return Select(L"WHERE tj_child_obj_key = ", objKey);
}

RowSet<TableJoinsTableRow> TableJoinsTable::GetByChildColKey(std::int32_t colKey)
{
    return Select(L"WHERE tj_child_col_key = ", colKey);
}

RowSet<TableJoinsTableRow> TableJoinsTable::GetOrphans()
{
    // A zero object key on either side makes a row an orphan. Zero column keys alone do not match.
    return Select(L"WHERE tj_parent_obj_key = 0 OR tj_child_obj_key = 0", std::nullopt);
}

bool TableJoinsTable::IsEmpty()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT COUNT(1)\n" << L"FROM " << Table{L"qv_table_joins"};
    // The count is compared with 0, so a single row makes this false.
    return ReadNumber(GetStatement(), sql.Finish()) == 0;
}

// Without any key the statement would have no SET clause, so it is refused before anything is sent.
void TableJoinsTable::UpdateByJoinKey(std::int32_t joinKey, const std::optional<std::int32_t>& parentObjKey,
                                      const std::optional<std::int32_t>& childObjKey,
                                      const std::optional<std::int32_t>& parentColKey,
                                      const std::optional<std::int32_t>& childColKey)
{
    if (!parentObjKey && !childObjKey && !parentColKey && !childColKey)
        throw std::invalid_argument("The join " + std::to_string(joinKey) + " is updated with no key to set");
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_table_joins"} << L"\n";
    // The first column written gets SET and each later one gets a comma, so any subset of the four
    // keys gives valid syntax. For example, parent object 3 and child column 9 give SET
    // tj_parent_obj_key = 3, then , tj_child_col_key = 9, then the WHERE line.
    const wchar_t* separator = L"SET ";
    const auto write = [&](const wchar_t* column, const std::optional<std::int32_t>& value) {
        if (!value)
            return;
        sql << separator << column << *value << L"\n";
        separator = L", ";
    };
    write(L"tj_parent_obj_key = ", parentObjKey);
    write(L"tj_child_obj_key = ", childObjKey);
    write(L"tj_parent_col_key = ", parentColKey);
    write(L"tj_child_col_key = ", childColKey);
    sql << L"WHERE tj_join_key = " << joinKey;
    RunStatement(GetStatement(), sql.Finish());
}

void TableJoinsTable::DeleteByObjKeyAndObjType(std::int32_t objKey, std::int32_t objType)
{
    StatementText sql = NewStatementText();
    // A row goes if either side matches both the key and the type. A row whose key matches but
    // whose type differs is kept.
    sql << L"DELETE FROM " << Table{L"qv_table_joins"} << L" WHERE (tj_parent_obj_key = " << objKey
        << L" AND tj_parent_obj_type = " << objType << L") OR (tj_child_obj_key = " << objKey
        << L" AND tj_child_obj_type = " << objType << L")";
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

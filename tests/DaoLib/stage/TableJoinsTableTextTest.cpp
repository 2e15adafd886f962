/*
 * Checks the SQL text of each TableJoinsTable operation against one shared RecordingStatement, in
 * call order. The reads differ only in their WHERE clause. The keyed update writes just the
 * optional columns it is given, and it rejects a call that would set none of them before anything
 * runs.
 */
#include "../RecordingStatement.h"
#include "DaoLib/stage/TableJoinsTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

TEST(TableJoinsTableTextTest, EachOperationWritesItsText)
{
    auto statement = std::make_shared<RecordingStatement>();
    TableJoinsTable table({L"dwh.", L";"}, statement);
    table.GetByJoinKey(1);
    table.GetByParentObjKey(-2);
    table.GetByParentColKey(3);
    table.GetByChildObjKey(4);
    table.GetByChildColKey(5);
    // Orphans are joins whose parent or child object key is 0.
    table.GetOrphans();
    // Queues one row holding 0 for the COUNT read, so IsEmpty reports true.
    statement->rows = {0};
    EXPECT_TRUE(table.IsEmpty());
    // Only the optionals that are present reach SET. A present 0 is still written, so this call
    // sets tj_child_col_key alone.
    table.UpdateByJoinKey(9, std::nullopt, std::nullopt, std::nullopt, 0);
    // With all four present, each one after the first is led by "\n, ".
    table.UpdateByJoinKey(9, 1, 2, 3, 4);
    // Matches the object on either side of a join: parent key and type, or child key and type.
    table.DeleteByObjKeyAndObjType(100, 8);
    const std::wstring select =
        L"SELECT tj_join_key, tj_parent_obj_key, tj_parent_obj_type, tj_parent_col_key, tj_child_obj_key, "
        L"tj_child_obj_type, tj_child_col_key, tj_join_type, tj_part, tj_max_part, tj_priority, tj_parent_table, "
        L"tj_parent_column, tj_child_table, tj_child_column, tj_options\nFROM dwh.qv_table_joins\nWHERE ";
    EXPECT_EQ(
        statement->texts,
        (std::vector<std::wstring>{
            select + L"tj_join_key = 1;", select + L"tj_parent_obj_key = -2;", select + L"tj_parent_col_key = 3;",
            select + L"tj_child_obj_key = 4;", select + L"tj_child_col_key = 5;",
            select + L"tj_parent_obj_key = 0 OR tj_child_obj_key = 0;", L"SELECT COUNT(1)\nFROM dwh.qv_table_joins;",
            L"UPDATE dwh.qv_table_joins\nSET tj_child_col_key = 0\nWHERE tj_join_key = 9;",
            L"UPDATE dwh.qv_table_joins\nSET tj_parent_obj_key = 1\n, tj_child_obj_key = 2\n, "
            L"tj_parent_col_key = 3\n, tj_child_col_key = 4\nWHERE tj_join_key = 9;",
            L"DELETE FROM dwh.qv_table_joins WHERE (tj_parent_obj_key = 100 AND tj_parent_obj_type = 8) OR "
            L"(tj_child_obj_key = 100 AND tj_child_obj_type = 8);"}));

    // Clearing the texts lets the next check show that the rejected call recorded nothing.
    statement->texts.clear();
    // With all four optionals absent there is nothing to set, so the call throws invalid_argument
    // instead of running.
    EXPECT_THROW(table.UpdateByJoinKey(9, std::nullopt, std::nullopt, std::nullopt, std::nullopt),
                 std::invalid_argument);
    EXPECT_TRUE(statement->texts.empty());
}

/*
 * Runs the read and delete joins of source mappings against a live repository. These cover parent
 * columns with their mapping rows, source columns by mapping name, the tasks of an object and its
 * mappings, deletion of all mappings of a parent, and the procedures each mapping names. Each test
 * inserts the rows it needs on top of the repository's mapping 7 of dim_customer (200), calls the
 * class on db.statement, and compares the rows or the remaining table content. Text and Number
 * render NULL columns as "NULL", and where a statement has no ORDER BY the test sorts before
 * comparing.
 */
#include "../connections/RepositoryStatement.h"
#include "DaoLib/sourcemapping/SourceMappingEntityJoin.h"
#include "DaoLib/sourcemapping/SourceMappingProceduresJoin.h"
#include "DaoLib/sourcemapping/SourceMappingSourceCol.h"
#include "DaoLib/sourcemapping/SourceMappingWithParentColJoin.h"
#include "DaoLib/sourcemapping/TasksForObjectAndSourceMappingsJoin.h"
#include "platform/ProcessLocale.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
class QueryJoinsRepositoryTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    RepositoryStatement db{"QueryJoinsRepositoryTest"};
};

std::string Text(const Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column)
{
    // Checks for NULL first, then converts the wide value to UTF-8 so it can be compared with
    // narrow literals.
    return column.IsNull() ? "NULL" : Platform::WideToUtf8(Rdbms::WideColumnToWString(column));
}

std::string Number(Rdbms::ScalarDataType<long, SQL_C_SLONG>& column)
{
    // Reads the indicator first, since only a non-NULL column holds a value to print.
    return *column.GetIndicator() == SQL_NULL_DATA ? "NULL" : std::to_string(column.GetValue());
}

// "column name|parent key|source table|object type" per row, in the order read.
std::vector<std::string> ParentColumns(RowSet<SourceMappingWithParentColJoinRow> rows)
{
    std::vector<std::string> read;
    for (auto& row : rows)
        read.push_back(Text(row.col_name) + "|" + Number(row.mapping.smc_parent_col_key) + "|"
                       + Text(row.mapping.smc_src_table) + "|" + Number(row.oo_type_key));
    return read;
}
} // namespace

// Mapping 7 of dim_customer (200) feeds its columns 2 and 3 from load_customer, a load table (8).
TEST_F(QueryJoinsRepositoryTest, MappingColumnsWithTheirParentColumnsInTheParentsOrder)
{
    // Setting dc_order = 10 - dc_col_key reverses the key order: column 3 gets 7, column 2 gets 8
    // and column 1 gets 9. The unmapped column 4 gets 0 but drops out, because the filter on the
    // mapping key rejects its NULL mapping side. The same filter excludes mapping 8's row for
    // column 2.
    db.repository.Execute(
        "UPDATE qv_dim_col SET dc_order = 10 - dc_col_key;"
        "INSERT INTO qv_dim_col (dc_obj_key, dc_col_key, dc_col_name, dc_order) VALUES (200, 4, 'unmapped', 0);"
        "INSERT INTO qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key, smc_src_table, "
        "smc_src_column) VALUES (7, 1, 'customer_stage', 'key');"
        "INSERT INTO qv_source_mapping_tab (smt_source_mapping_key, smt_parent_obj_key, smt_table_name) VALUES "
        "(8, 200, 'other_src');"
        "INSERT INTO qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key, smc_src_table) VALUES "
        "(8, 2, 'other')");
    SourceMappingWithParentColJoin join(RepositoryStatement::Texts(), db.statement);
    // customer_stage has no object row, so its object type is NULL.
    const std::vector<std::string> expected{"name|3|load_customer|8", "customer_id|2|load_customer|8",
                                            "dim_customer_key|1|customer_stage|NULL"};
    EXPECT_EQ(ParentColumns(join.GetByMappingKey(6, 7)), expected);
    // The table name is compared in upper case, so the mixed-case name still finds mapping 7.
    EXPECT_EQ(ParentColumns(join.GetByTableName(6, L"DIM_Customer_SRC")), expected);
    {
        auto rows = join.GetByMappingKey(6, 7);
        SourceMappingWithParentColJoinRow& name = *rows.begin();
        EXPECT_EQ(Text(name.data_type), "varchar(64)");
        EXPECT_EQ(Text(name.mapping.smc_src_column), "name");
        EXPECT_EQ(Text(name.mapping.smc_join_flag), "N");
    }
    // The trailing apostrophe is quoted into the literal and matches no mapping.
    EXPECT_TRUE(join.GetByTableName(6, L"dim_customer_src'").IsEmpty());
}

TEST_F(QueryJoinsRepositoryTest, SourceColumnsOfAMappingNamedInAnyCase)
{
    db.repository.Execute("INSERT INTO qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key, "
                          "smc_src_table, smc_src_column) VALUES (7, 1, 'customer_stage', 'key')");
    SourceMappingSourceCol sources(RepositoryStatement::Texts(), db.statement);
    std::vector<std::string> read;
    // The lookup takes the mapping's table name in any case, and its rows come in no fixed order,
    // hence the sort.
    for (auto& row : sources.GetByTableName(L"Dim_Customer_SRC"))
        read.push_back(Text(row.smc_src_table) + "." + Text(row.smc_src_column) + "|" + Number(row.oo_type_key) + "|"
                       + Number(row.smc_parent_col_key));
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"customer_stage.key|NULL|1", "load_customer.customer_id|8|2",
                                              "load_customer.name|8|3"}));
    // dim_customer is the parent object's name, not a mapping table name.
    EXPECT_TRUE(sources.GetByTableName(L"dim_customer").IsEmpty());
}

// Tasks 10 to 12 process dim_customer (200) or one of its mappings 7 and 8; 13 to 15 do not.
TEST_F(QueryJoinsRepositoryTest, TasksOfAnObjectAndItsMappingsAreFoundAndDeleted)
{
    // Task 13 names mapping 7 under object type 6, task 14 names object 200 under type 8, and task
    // 15 is a task for mapping 9, whose parent is 300.
    db.repository.Execute(
        "INSERT INTO qv_source_mapping_tab (smt_source_mapping_key, smt_parent_obj_key, smt_table_name) VALUES "
        "(8, 200, 'second_src'), (9, 300, 'export_src');"
        "INSERT INTO qv_wrk_job_ctrl (wjc_job_key, wjc_name) VALUES (1, 'JobA'), (2, 'JobB');"
        "INSERT INTO qv_wrk_task_ctrl (wtc_task_key, wtc_job_key, wtc_obj_key, wtc_obj_type) VALUES "
        "(10, 1, 200, 6), (11, 1, 7, 69), (12, 2, 8, 69), (13, 2, 7, 6), (14, 1, 200, 8), (15, 2, 9, 69);"
        "INSERT INTO qv_wrk_dependency (wdp_job_key, wdp_parent_task_key, wdp_child_task_key) VALUES "
        "(1, 10, 11), (1, 14, 10), (1, 14, 11), (2, 10, 12)");
    TasksForObjectAndSourceMappingsJoin join(RepositoryStatement::Texts(), db.statement);

    std::vector<TasksForObjectAndSourceMappingsJoinRow> tasks;
    std::vector<std::string> read;
    // Each row is also kept so that the same rows can be passed to DeleteTasks later.
    for (auto& row : join.GetTasks(200, 6))
    {
        read.push_back(Number(row.wtc_job_key) + "|" + Number(row.wtc_task_key) + "|" + Text(row.wjc_name));
        tasks.push_back(row);
    }
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"1|10|JobA", "1|11|JobA", "2|12|JobB"}));

    // Removes the job 1 dependencies in which task 10 is parent or child, that is (1,10,11) and
    // (1,14,10), while job 2's (2,10,12) stays.
    join.DeleteDependenciesOfTask(1, 10);
    EXPECT_EQ(db.repository.Query("SELECT wdp_job_key, wdp_parent_task_key, wdp_child_task_key FROM "
                                  "qv_wrk_dependency ORDER BY 1, 2"),
              "1|14|11\n2|10|12");

    // Task 10 is job 1's: a row that names it under job 2 deletes nothing.
    std::vector<TasksForObjectAndSourceMappingsJoinRow> otherJob{tasks.front()};
    *static_cast<SQLINTEGER*>(otherJob.front().wtc_job_key.GetBuffer()) = 2;
    // Only the job key was changed, so the row still names task 10.
    ASSERT_EQ(otherJob.front().wtc_task_key.GetValue(), 10);
    join.DeleteTasks(otherJob);
    // Deletion matches job and task key together, so no row goes.
    EXPECT_EQ(db.repository.Query("SELECT COUNT(*) FROM qv_wrk_task_ctrl"), "6");

    // Tasks 10, 11 and 12 go, and 13 to 15 stay.
    join.DeleteTasks(tasks);
    EXPECT_EQ(db.repository.Query("SELECT wtc_task_key FROM qv_wrk_task_ctrl ORDER BY 1"), "13\n14\n15");
}

TEST_F(QueryJoinsRepositoryTest, AllMappingsOfAParentAreDeletedWithTheirRows)
{
    // Mapping 8 joins 7 under parent 200, while mapping 9 and its rows belong to 300 and must
    // remain; the tab_v row of mapping 7 lies outside the deleted tables.
    db.repository.Execute(
        "INSERT INTO qv_source_mapping_tab (smt_source_mapping_key, smt_parent_obj_key, smt_table_name) VALUES "
        "(8, 200, 'second_src'), (9, 300, 'export_src');"
        "INSERT INTO qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key) VALUES (8, 2), (9, 1);"
        "INSERT INTO qv_source_mapping_att (sma_source_mapping_key) VALUES (7), (9);"
        "INSERT INTO qv_source_mapping_xat (smx_source_mapping_key) VALUES (8), (9);"
        "INSERT INTO qv_source_mapping_tab_v (smt_version_no, smt_source_mapping_key, smt_parent_obj_key) VALUES "
        "(1, 7, 200)");
    const std::string remaining = "SELECT 'tab', smt_source_mapping_key FROM qv_source_mapping_tab UNION ALL "
                                  "SELECT 'col', smc_source_mapping_key FROM qv_source_mapping_col UNION ALL "
                                  "SELECT 'att', sma_source_mapping_key FROM qv_source_mapping_att UNION ALL "
                                  "SELECT 'xat', smx_source_mapping_key FROM qv_source_mapping_xat UNION ALL "
                                  "SELECT 'tab_v', smt_source_mapping_key FROM qv_source_mapping_tab_v ORDER BY 1, 2";
    // Snapshot of all five tables, compared after each delete.
    const std::string before = db.repository.Query(remaining);
    SourceMappingEntityJoin mappings(RepositoryContext(RepositoryStatement::Texts(), DatabaseTeradata), db.statement);

    // The deletes select mappings by parent key, so an unknown parent matches nothing.
    mappings.DeleteAllForParent(999);
    EXPECT_EQ(db.repository.Query(remaining), before) << "a parent without mappings";

    // A delete that fails half-way leaves every row in place.
    db.repository.Execute("CREATE FUNCTION refuse_delete() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE "
                          "EXCEPTION 'refused'; END $$;"
                          "CREATE TRIGGER refuse_delete BEFORE DELETE ON qv_source_mapping_xat "
                          "FOR EACH ROW EXECUTE FUNCTION refuse_delete()");
    // The trigger makes the third of the four deletes fail after the column and attribute deletes
    // have run, and the snapshot check below requires those earlier deletes to be undone as well.
    EXPECT_ANY_THROW(mappings.DeleteAllForParent(200));
    EXPECT_EQ(db.repository.Query(remaining), before);

    db.repository.Execute("DROP TRIGGER refuse_delete ON qv_source_mapping_xat");
    mappings.DeleteAllForParent(200);
    // Mappings 7 and 8 and their col, att and xat rows are gone, while the tab_v row of mapping 7
    // stays.
    EXPECT_EQ(db.repository.Query(remaining), "att|9\ncol|9\ntab|9\ntab_v|7\nxat|9");
}

TEST_F(QueryJoinsRepositoryTest, ProceduresOfTheMappingsWithNullSides)
{
    // Mapping 7 builds with 500, and mapping 8 updates with 501 and has no build key; mapping 9
    // uses both but belongs to parent 300.
    db.repository.Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (500, 'build_proc', 4), "
        "(501, 'update_proc', 4);"
        "UPDATE qv_source_mapping_tab SET smt_build_key = 500 WHERE smt_source_mapping_key = 7;"
        "INSERT INTO qv_source_mapping_tab (smt_source_mapping_key, smt_parent_obj_key, smt_build_key, "
        "smt_update_key) VALUES (8, 200, NULL, 501), (9, 300, 500, 501)");
    SourceMappingProceduresJoin procedures(RepositoryStatement::Texts(), db.statement);
    std::vector<std::string> read;
    for (auto& row : procedures.GetProceduresForParent(200))
        read.push_back(Number(row.smt_source_mapping_key) + " build " + Number(row.smt_build_key) + " "
                       + Number(row.obj_build_oo_type_key) + " " + Text(row.obj_build_oo_name) + " update "
                       + Number(row.smt_update_key) + " " + Number(row.obj_update_oo_type_key) + " "
                       + Text(row.obj_update_oo_name));
    std::sort(read.begin(), read.end());
    // The left joins keep a mapping whose key is NULL or names no object; mapping 7's update key
    // reads as 0 and finds no object, so both its update fields are NULL.
    EXPECT_EQ(read, (std::vector<std::string>{"7 build 500 4 build_proc update 0 NULL NULL",
                                              "8 build NULL NULL NULL update 501 4 update_proc"}));
}

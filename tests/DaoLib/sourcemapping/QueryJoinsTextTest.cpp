/*
 * Pins the SQL text of the source-mapping read and delete joins for several repository dialects,
 * recording each statement with RecordingStatement instead of running it. TextsOf gives a
 * variant's table prefix and terminator, and the expected strings are built from them, so one
 * assertion covers every dialect in Variants. The tests also check two rules. Bad input must be
 * refused before any statement is recorded, and deleting a parent's mappings must be wrapped in
 * the transaction form of each database type.
 */
#include "../RecordingStatement.h"
#include "../VariantTables.h"
#include "DaoLib/sourcemapping/SourceMappingEntityJoin.h"
#include "DaoLib/sourcemapping/SourceMappingProceduresJoin.h"
#include "DaoLib/sourcemapping/SourceMappingSourceCol.h"
#include "DaoLib/sourcemapping/SourceMappingWithParentColJoin.h"
#include "DaoLib/sourcemapping/TasksForObjectAndSourceMappingsJoin.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// These classes write one statement for every repository database: only the prefix and the terminator vary.
const std::vector<std::string> Variants{"Teradata", "Oracle"};

// The mapping's column row after the parent's four columns and the source table's object type.
const std::wstring MappingColumns =
    L"oo_type_key, smc_source_mapping_key, smc_parent_col_key, smc_src_table, smc_src_column, smc_transform_type, "
    L"smc_transform_model, smc_transform_code, smc_join_flag, smc_src_strategy, smc_pre_join_source, smc_attributes, "
    L"smc_doc_1, smc_doc_2, smc_doc_3, smc_doc_4, smc_doc_5, smc_doc_6, smc_doc_7, smc_doc_8, smc_doc_9, smc_doc_10, "
    L"smc_doc_11, smc_doc_12, smc_doc_13, smc_doc_14, smc_doc_15, smc_doc_16";

// A task row as a caller collects it.
TasksForObjectAndSourceMappingsJoinRow Task(SQLINTEGER job, SQLINTEGER task)
{
    TasksForObjectAndSourceMappingsJoinRow row;
    // Writes each key into its buffer and sets the indicator to the value's size, so the column
    // reads as a non-NULL four-byte integer.
    for (auto [column, value] : {std::pair{&row.wtc_job_key, job}, std::pair{&row.wtc_task_key, task}})
    {
        *static_cast<SQLINTEGER*>(column->GetBuffer()) = value;
        *column->GetIndicator() = sizeof(SQLINTEGER);
    }
    return row;
}
} // namespace

TEST(QueryJoinsTextTest, ParentColumnsComeFromTheObjectType)
{
    for (const std::string& variant : Variants)
    {
        SCOPED_TRACE(variant);
        // p is the variant's table prefix and t its terminator.
        const auto [p, t] = TextsOf(variant);
        auto statement = std::make_shared<RecordingStatement>();
        SourceMappingWithParentColJoin join(TextsOf(variant), statement);
        // Object type 6 reads parent columns from qv_dim_col with dc_ names and type 8 from
        // qv_load_col with lc_ names, each ordered by its own order column.
        join.GetByMappingKey(6, 7);
        // A negative key is written as it is.
        join.GetByMappingKey(8, -7);
        // The by-key lookups use a left outer join filtered on the mapping key. The by-name lookup
        // instead uses inner joins through qv_source_mapping_tab and compares names in upper case,
        // with the apostrophe doubled.
        join.GetByTableName(6, L"cust's src");
        EXPECT_EQ(
            statement->texts,
            (std::vector<std::wstring>{
                L"SELECT dc_col_name, dc_col_key, dc_display_name, dc_data_type, " + MappingColumns + L"\nFROM " + p
                    + L"qv_dim_col\nLEFT OUTER JOIN " + p + L"qv_source_mapping_col\nON dc_col_key = "
                    + L"smc_parent_col_key\nLEFT OUTER JOIN " + p + L"qv_obj_object\nON oo_name = smc_src_table\n"
                    + L"WHERE smc_source_mapping_key = 7\nORDER BY dc_order" + t,
                L"SELECT lc_col_name, lc_col_key, lc_display_name, lc_data_type, " + MappingColumns + L"\nFROM " + p
                    + L"qv_load_col\nLEFT OUTER JOIN " + p + L"qv_source_mapping_col\nON lc_col_key = "
                    + L"smc_parent_col_key\nLEFT OUTER JOIN " + p + L"qv_obj_object\nON oo_name = smc_src_table\n"
                    + L"WHERE smc_source_mapping_key = -7\nORDER BY lc_order" + t,
                L"SELECT dc_col_name, dc_col_key, dc_display_name, dc_data_type, " + MappingColumns + L"\nFROM " + p
                    + L"qv_dim_col\nJOIN " + p + L"qv_source_mapping_col\nON dc_col_key = smc_parent_col_key\n"
                    + L"JOIN " + p + L"qv_source_mapping_tab\nON smt_source_mapping_key = smc_source_mapping_key\n"
                    + L"LEFT OUTER JOIN " + p + L"qv_obj_object\nON oo_name = smc_src_table\n"
                    + L"WHERE UPPER(smt_table_name) = UPPER('cust''s src')\nORDER BY dc_order" + t,
            }));
    }
}

TEST(QueryJoinsTextTest, ObjectTypeWithoutColumnTableIsRefusedBeforeAnyStatement)
{
    auto statement = std::make_shared<RecordingStatement>();
    SourceMappingWithParentColJoin join(TextsOf("Teradata"), statement);
    const std::string unknown = "Unknown object type in GetMetaColTableNameAndColumnPrefix()";
    // Object type 3 has no column table, so both lookups throw std::logic_error with this message.
    EXPECT_EQ(ErrorOf([&] { join.GetByMappingKey(3, 7); }), unknown);
    EXPECT_EQ(ErrorOf([&] { join.GetByTableName(3, L"x"); }), unknown);
    EXPECT_THROW(join.GetByTableName(3, L"x"), std::logic_error);
    // The check happens before any text is built, so nothing reaches the statement.
    EXPECT_TRUE(statement->texts.empty());
}

TEST(QueryJoinsTextTest, SourceColumnsAndProcedures)
{
    for (const std::string& variant : Variants)
    {
        SCOPED_TRACE(variant);
        const auto [p, t] = TextsOf(variant);
        auto statement = std::make_shared<RecordingStatement>();
        // These temporaries share one statement, so both texts land in a single list in call
        // order.
        SourceMappingSourceCol(TextsOf(variant), statement).GetByTableName(L"cust's src");
        // Both procedure sides are left outer joins of qv_obj_object under their own aliases, so a
        // mapping with a NULL build or update key still comes back.
        SourceMappingProceduresJoin(TextsOf(variant), statement).GetProceduresForParent(200);
        EXPECT_EQ(statement->texts,
                  (std::vector<std::wstring>{
                      L"SELECT smc_src_table, smc_src_column, oo_type_key, smc_parent_col_key\nFROM " + p
                          + L"qv_source_mapping_tab\nJOIN " + p + L"qv_source_mapping_col\nON smt_source_mapping_key = "
                          + L"smc_source_mapping_key\nLEFT OUTER JOIN " + p + L"qv_obj_object\nON oo_name = "
                          + L"smc_src_table\nWHERE UPPER(smt_table_name) = UPPER('cust''s src')" + t,
                      L"SELECT smt_source_mapping_key, smt_build_key, obj_build.oo_type_key, obj_build.oo_name, "
                      L"smt_update_key, obj_update.oo_type_key, obj_update.oo_name\nFROM "
                          + p + L"qv_source_mapping_tab\nLEFT OUTER JOIN " + p + L"qv_obj_object obj_build\n"
                          + L"ON obj_build.oo_obj_key = smt_build_key\nLEFT OUTER JOIN " + p
                          + L"qv_obj_object obj_update\nON obj_update.oo_obj_key = smt_update_key\n"
                          + L"WHERE smt_parent_obj_key = 200" + t,
                  }));
    }
}

TEST(QueryJoinsTextTest, TasksAreFoundAndDeletedByJobAndTaskKey)
{
    for (const std::string& variant : Variants)
    {
        SCOPED_TRACE(variant);
        const auto [p, t] = TextsOf(variant);
        auto statement = std::make_shared<RecordingStatement>();
        TasksForObjectAndSourceMappingsJoin join(TextsOf(variant), statement);
        // Matches tasks of the object under its own type, or of any of its mappings under type 69,
        // with the mappings found by a subquery on the parent key.
        join.GetTasks(200, 6);
        join.DeleteDependenciesOfTask(1, 12);
        // An empty list sends no statement, so only three texts are expected.
        join.DeleteTasks({});
        // Each task adds one (job AND task) pair joined by OR, and negative keys are written
        // unchanged.
        join.DeleteTasks({Task(1, 12), Task(2, 15), Task(-1, -5)});
        EXPECT_EQ(
            statement->texts,
            (std::vector<std::wstring>{
                L"SELECT wtc_job_key, wtc_task_key, wjc_name\nFROM " + p + L"qv_wrk_task_ctrl\nJOIN " + p
                    + L"qv_wrk_job_ctrl\nON wjc_job_key = wtc_job_key\nWHERE (wtc_obj_key = 200 AND "
                    + L"wtc_obj_type = 6)\nOR (wtc_obj_key IN (SELECT smt_source_mapping_key FROM " + p
                    + L"qv_source_mapping_tab WHERE smt_parent_obj_key = 200) AND wtc_obj_type = 69)" + t,
                L"DELETE FROM " + p + L"qv_wrk_dependency\nWHERE wdp_job_key = 1\nAND (wdp_parent_task_key = 12 "
                    + L"OR wdp_child_task_key = 12)" + t,
                L"DELETE FROM " + p + L"qv_wrk_task_ctrl\nWHERE (wtc_job_key = 1 AND wtc_task_key = 12)\n"
                    + L"OR (wtc_job_key = 2 AND wtc_task_key = 15)\nOR (wtc_job_key = -1 AND wtc_task_key = -5)" + t,
            }));
    }
}

TEST(QueryJoinsTextTest, TaskKeysAreAllReadBeforeAnyDelete)
{
    // The second task's key as it stands when DeleteTasks reads it: a copy would already refuse a malformed one.
    struct BadCase
    {
        // Label shown by the trace.
        const char* what;
        // True changes the second row's job key, false its task key.
        bool job;
        // SQL_NULL_DATA makes the key NULL, while 8 claims a value larger than an SQLINTEGER.
        SQLLEN indicator;
        // Message that DeleteTasks must throw.
        std::string error;
    };
    for (const BadCase& c : std::vector<BadCase>{
             {"NULL task key", false, SQL_NULL_DATA, "Can't access null object"},
             {"NULL job key", true, SQL_NULL_DATA, "Can't access null object"},
             {"task key of 8 bytes", false, 8, "Data is not valid"},
         })
    {
        SCOPED_TRACE(c.what);
        auto statement = std::make_shared<RecordingStatement>();
        TasksForObjectAndSourceMappingsJoin join(TextsOf("Teradata"), statement);
        std::vector<TasksForObjectAndSourceMappingsJoinRow> tasks{Task(1, 12), Task(1, 15)};
        *(c.job ? tasks[1].wtc_job_key : tasks[1].wtc_task_key).GetIndicator() = c.indicator;
        // The first task is valid, so an empty record shows that every key is read before any
        // statement is sent.
        EXPECT_EQ(ErrorOf([&] { join.DeleteTasks(tasks); }), c.error);
        EXPECT_TRUE(statement->texts.empty());
    }
}

TEST(QueryJoinsTextTest, MappingsOfAParentGoInOneTransaction)
{
    // The three child tables are emptied through a subquery on qv_source_mapping_tab before that
    // table itself, because the subquery would find nothing once the parent's mapping rows were
    // gone.
    const auto deletes = [](const std::wstring& p, const std::wstring& t) {
        const std::wstring mappings = L" IN ( SELECT smt_source_mapping_key FROM " + p
                                      + L"qv_source_mapping_tab WHERE smt_parent_obj_key = 200 )";
        return std::vector<std::wstring>{
            L"DELETE FROM " + p + L"qv_source_mapping_col WHERE smc_source_mapping_key" + mappings + t,
            L"DELETE FROM " + p + L"qv_source_mapping_att WHERE sma_source_mapping_key" + mappings + t,
            L"DELETE FROM " + p + L"qv_source_mapping_xat WHERE smx_source_mapping_key" + mappings + t,
            L"DELETE FROM " + p + L"qv_source_mapping_tab WHERE smt_parent_obj_key = 200" + t};
    };
    // Builds one text holding the begin word, the deletes and the end, each on its own line, which
    // is the form expected for Db2 and Oracle.
    const auto block = [](const std::wstring& begin, const std::vector<std::wstring>& texts, const std::wstring& end) {
        std::wstring text = begin;
        for (const std::wstring& statement : texts)
            text += L"\n" + statement;
        return std::vector<std::wstring>{text + L"\n" + end};
    };
    // Builds separate texts with the begin and end statements around the deletes, which is the
    // form expected for SQL Server and Teradata.
    const auto between = [](const std::wstring& begin, std::vector<std::wstring> texts, const std::wstring& end) {
        texts.insert(texts.begin(), begin);
        texts.push_back(end);
        return texts;
    };
    struct DialectCase
    {
        std::string variant;
        DatabaseType type;
        std::vector<std::wstring> expected;
    };
    // Each variant also brings its own prefix, here dbo., DWH., dwh. or dw.
    for (const DialectCase& c : std::vector<DialectCase>{
             {"SqlServer", DatabaseSqlServer,
              between(L"BEGIN TRANSACTION;", deletes(L"dbo.", L";"), L"COMMIT TRANSACTION;")},
             {"Db2", DatabaseDb2, block(L"BEGIN ATOMIC", deletes(L"DWH.", L";"), L"END;")},
             {"Teradata", DatabaseTeradata,
              between(L"BEGIN TRANSACTION;", deletes(L"dwh.", L";"), L"END TRANSACTION;")},
             {"Oracle", DatabaseOracle, block(L"BEGIN", deletes(L"dw.", L";"), L"END;")},
         })
    {
        SCOPED_TRACE(c.variant);
        auto statement = std::make_shared<RecordingStatement>();
        // The database type in the context decides which transaction form wraps the deletes.
        SourceMappingEntityJoin(RepositoryContext(TextsOf(c.variant), c.type), statement).DeleteAllForParent(200);
        EXPECT_EQ(statement->texts, c.expected);
    }
}

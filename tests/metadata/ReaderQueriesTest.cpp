/*
 * Checks the statements the metadata reader builds for columns, relationships, load definitions
 * and load actions, comparing full text under repository kinds 2, 3 and 5. Kinds 2 and 3 add their
 * own prefix and a ; terminator, while kind 5 uses dw. and no terminator. Each test sets its kind
 * through the global UseRepository before building. It also covers reading the character-set
 * option and the engine statements that take an explicit prefix.
 */
#include "RepositoryKinds.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/ColumnQueries.h"
#include "metadata/LoadQueries.h"
#include "metadata/MetadataConnectionSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Builds the sixteen doc columns, ", lc_doc_1" through ", lc_doc_16", that end every column
// select.
std::string Docs(const char* prefix)
{
    std::string docs;
    for (int n = 1; n <= 16; ++n)
        docs += std::string(", ") + prefix + "_doc_" + std::to_string(n);
    return docs;
}

// Holds a std::string so that expected text assembled at run time can be stored.
struct Case
{
    int kind;
    std::string expected;
};
} // namespace

// A load table's column table lacks the join, key-type, zero-key and flag columns of other kinds: they
// read as NULL constants.
TEST(ReaderQueriesTest, ColumnsOfALoadTable)
{
    const std::string select =
        "SELECT lc_col_key, lc_col_name, lc_data_type, lc_nulls_flag, lc_format, lc_display_name, lc_case_flag, "
        "lc_compress_flag, lc_compress_value, lc_default_value, lc_numeric_flag, lc_src_table, lc_src_column, "
        "lc_src_strategy, lc_transform_type, lc_transform_code, lc_attributes, CAST(NULL AS CHAR), "
        "CAST(NULL AS CHAR), CAST(NULL AS CHAR), lc_additive_flag, CAST(NULL AS CHAR), CAST(NULL AS CHAR), "
        "CAST(NULL AS CHAR)"
        + Docs("lc");
    const Case cases[] = {
        {2, select + " FROM dbo.qv_load_col WHERE lc_obj_key = 100 ORDER BY lc_order;"},
        {3, select + " FROM DWH.qv_load_col WHERE lc_obj_key = 100 ORDER BY lc_order;"},
        {5, select + " FROM dw.qv_load_col WHERE lc_obj_key = 100 ORDER BY lc_order"},
    };
    for (const Case& c : cases)
    {
        UseRepository(c.kind);
        // Judging by the source-mapping case, the arguments are type, key, parent type and parent
        // key. Here the parent pair repeats the object's own.
        EXPECT_EQ(BuildColumnInfoQuery(8, 100, 8, 100), c.expected) << c.kind;
    }
}

// A source mapping: the column definitions from its parent's column table, the sources from its own rows.
TEST(ReaderQueriesTest, ColumnsOfASourceMapping)
{
    const std::string select =
        "SELECT dc_col_key, dc_col_name, dc_data_type, dc_nulls_flag, dc_format, dc_display_name, dc_case_flag, "
        "dc_compress_flag, dc_compress_value, dc_default_value, dc_numeric_flag, smc_src_table, smc_src_column, "
        "smc_src_strategy, smc_transform_type, smc_transform_code, smc_attributes, smc_join_flag, dc_key_type, "
        "smc_pre_join_source, dc_additive_flag, dc_zero_key_value, dc_eul_flag, dc_artificial_key_ind"
        + Docs("dc");
    const Case cases[] = {
        {2, select
                + " FROM dbo.qv_dim_col LEFT JOIN dbo.qv_source_mapping_col ON dc_col_key = smc_parent_col_key "
                  "AND smc_source_mapping_key = 7 WHERE dc_obj_key = 200 ORDER BY dc_order;"},
        {3, select
                + " FROM DWH.qv_dim_col LEFT JOIN DWH.qv_source_mapping_col ON dc_col_key = smc_parent_col_key "
                  "AND smc_source_mapping_key = 7 WHERE dc_obj_key = 200 ORDER BY dc_order;"},
        {5, select
                + " FROM dw.qv_dim_col LEFT JOIN dw.qv_source_mapping_col ON dc_col_key = smc_parent_col_key "
                  "AND smc_source_mapping_key = 7 WHERE dc_obj_key = 200 ORDER BY dc_order"},
    };
    for (const Case& c : cases)
    {
        UseRepository(c.kind);
        // Type 69 with key 7 uses parent type 6 to choose qv_dim_col and parent key 200 to choose
        // the rows. The left join keeps parent columns that have no mapping row; their smc_
        // columns are then NULL.
        EXPECT_EQ(BuildColumnInfoQuery(69, 7, 6, 200), c.expected) << c.kind;
    }
}

TEST(ReaderQueriesTest, Relationships)
{
    // Joins are stored in parts. groups tags every part with the key of its group's first part,
    // tj_join_key minus tj_max_part plus 1, taken from the row where tj_part equals tj_max_part.
    // Example: a last part with key 12 and max part 3 covers keys 10 to 12, so the group key is
    // 10. parts then takes each group's smallest join key as its relationship key.
    auto expected = [](const std::string& prefix, const std::string& terminator) {
        const std::string groups = "SELECT DISTINCT tj2.tj_join_key-tj2.tj_max_part+1 tj_part_group_key, tj1.* FROM "
                                   + prefix + "qv_table_joins tj1 JOIN " + prefix
                                   + "qv_table_joins tj2 ON tj1.tj_join_key>=tj2.tj_join_key-tj2.tj_max_part+1 AND "
                                     "tj1.tj_join_key<=tj2.tj_join_key WHERE tj2.tj_part=tj2.tj_max_part";
        const std::string parts =
            "SELECT tj1.tj_relationship_key, tj2.* FROM (SELECT MIN(tj.tj_join_key) tj_relationship_key, "
            "tj.tj_part_group_key, tj.tj_parent_obj_key, tj.tj_child_obj_key FROM ("
            + groups + ") tj GROUP BY tj.tj_part_group_key, tj.tj_parent_obj_key, tj.tj_child_obj_key) tj1 JOIN ("
            + groups
            + ") tj2 ON tj1.tj_part_group_key=tj2.tj_part_group_key AND tj1.tj_parent_obj_key=tj2.tj_parent_obj_key "
              "AND tj1.tj_child_obj_key=tj2.tj_child_obj_key";
        // Keeps rows where object 200 is the parent or the child, ordered by relationship and then
        // by join key.
        return "SELECT tj.tj_relationship_key, tj.tj_join_type, tj.tj_priority, tj.tj_parent_obj_type, "
               "tj.tj_parent_obj_key, tj.tj_child_obj_type, tj.tj_child_obj_key, tj.tj_parent_table, "
               "tj.tj_child_table, tj.tj_join_key, tj.tj_parent_col_key, tj.tj_child_col_key, tj.tj_parent_column, "
               "tj.tj_child_column FROM ("
               + parts
               + ") tj WHERE tj.tj_parent_obj_key=200 OR tj.tj_child_obj_key=200 ORDER BY tj.tj_relationship_key, "
                 "tj.tj_join_key"
               + terminator;
    };
    // Each kind supplies its prefix and terminator to the same template.
    const Case cases[] = {{2, expected("dbo.", ";")}, {3, expected("DWH.", ";")}, {5, expected("dw.", "")}};
    for (const Case& c : cases)
    {
        UseRepository(c.kind);
        EXPECT_EQ(BuildRelationshipsQuery(200), c.expected) << c.kind;
    }
}

TEST(ReaderQueriesTest, LoadDefinition)
{
    auto expected = [](const std::string& p, const std::string& terminator) {
        // Every join is a left outer join, so a load row with no connection, script, procedure or
        // language still comes back.
        return "SELECT lt_type, lt_source_schema, lt_source_table, lt_source_columns, lt_where_clause, lt_view_name, "
               "lt_view_where, lt_load_statement, srcCon.dc_name, srcCon.dc_dblink_id, sh_name, lt_pre_action, "
               "lt_pre_sql, srcCon.dc_extract_userid, srcCon.dc_extract_pwd, lt_from_table, lt_view_table, "
               "lt_view_columns, lt_connect_key, lt_script_key, sh_type, dc_type, lt_procedure_key, lt_transform_ind, "
               "lt_non_mandatory_ind, lt_missing_col_act, srcCon.dc_database_id, srcCon.dc_host_id, lt_load_options, "
               "srcCon.dc_attributes, lt_file_wait, lt_wait_action, lt_file_name, lt_file_path, lt_file_name_rename, "
               "lt_file_path_rename, lt_trig_name, lt_trig_path,lt_trig_name_rename, lt_trig_path_rename, "
               "lt_trig_delimiter, lt_trig_prefix, lt_file_delimiter, lt_file_header_line, lt_file_parsed, ph_name, "
               "lt_script_connect_key, sh_script_language_key, sl_name FROM "
               + p + "qv_load_tab LEFT OUTER JOIN " + p
               + "qv_dbc_connect srcCon ON lt_connect_key = srcCon.dc_obj_key LEFT OUTER JOIN " + p
               + "qv_scr_header ON lt_script_key = sh_obj_key LEFT OUTER JOIN " + p
               + "qv_pro_header ON lt_procedure_key = ph_obj_key LEFT OUTER JOIN " + p
               + "qv_script_language ON sh_script_language_key = sl_key WHERE lt_obj_key = 100 " + terminator;
    };
    const Case cases[] = {{2, expected("dbo.", ";")}, {3, expected("DWH.", ";")}, {5, expected("dw.", "")}};
    for (const Case& c : cases)
    {
        UseRepository(c.kind);
        EXPECT_EQ(BuildLoadInfoQuery(100), c.expected) << c.kind;
    }
}

TEST(ReaderQueriesTest, LoadActions)
{
    // The actions come back in la_act_number order.
    const Case cases[] = {
        {2, "SELECT la_program, la_act_number FROM dbo.qv_load_act WHERE la_obj_key = 100 ORDER BY la_act_number;"},
        {3, "SELECT la_program, la_act_number FROM DWH.qv_load_act WHERE la_obj_key = 100 ORDER BY la_act_number;"},
        {5, "SELECT la_program, la_act_number FROM dw.qv_load_act WHERE la_obj_key = 100 ORDER BY la_act_number"},
    };
    for (const Case& c : cases)
    {
        UseRepository(c.kind);
        EXPECT_EQ(BuildLoadActionsQuery(100), c.expected) << c.kind;
    }
}

TEST(ReaderQueriesTest, CharacterSetOption)
{
    // CSET=0007; counts the characters after its ;, here LATIN plus two spaces, and the result is
    // trimmed. A zero count or a missing key gives empty text.
    const struct
    {
        const char* attributes;
        const char* expected;
    } cases[] = {
        {"QvSkew~=2;CSET=0007;LATIN  ;QvClust~=1;", "LATIN"},
        {"CSET=0000;LATIN  ;", ""},
        {"QvPartFlag~;", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CZmxMetaCom::GetCharacterSetOption(c.attributes), c.expected) << c.attributes;
}

// The engine's retro copy and column statements keep the run's own schema prefix and no terminator,
// whatever the repository's recorded prefix ("dbo." on SQL Server) and terminator are.
TEST(ReaderQueriesTest, EngineStatementsOnTheRetroAndLoadColumnTables)
{
    UseRepository(2);
    EXPECT_EQ(BuildRetroSourceQuery("dw.", "42"),
              "Select rt_source_table, rt_source_schema, rt_source_connect_key  from dw.qv_retro_tab where "
              "rt_obj_key = 42");
    // An empty prefix leaves the table unqualified. The key is passed as text and inserted as is.
    EXPECT_EQ(BuildObjectColumnQuery("", "42", false),
              "Select lc_col_name, lc_src_table, lc_src_column, lc_transform_type, lc_transform_code, lc_data_type, "
              "lc_numeric_flag  from qv_load_col where lc_obj_key = 42 order by lc_order");
    // true switches from load columns (lc_, qv_load_col) to retro columns (rc_, qv_retro_col). The
    // key -7 is inserted unchanged.
    EXPECT_EQ(BuildObjectColumnQuery("dw.", "-7", true),
              "Select rc_col_name, rc_src_table, rc_src_column, rc_transform_type, rc_transform_code, rc_data_type, "
              "rc_numeric_flag  from dw.qv_retro_col where rc_obj_key = -7 order by rc_order");
}

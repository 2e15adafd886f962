/*
 * Checks the repository statement builders against exact SQL text for several repository kinds.
 * Each test picks a kind with UseRepository, which sets global state that the builders read, so
 * every expectation depends on the most recent UseRepository call. The expected strings show what
 * changes with the kind: the table prefix (dbo., DWH., dwh. or dw.), the null-defaulting function
 * (coalesce or nvl), and whether the statement ends in " ;" or in a bare trailing space. Text
 * arguments are embedded as quoted literals with each single quote doubled.
 */
#include "metadata/MetaQueries.h"
#include "RepositoryKinds.h"
#include "metadata/MetadataConnectionSettings.h"

#include <gtest/gtest.h>

namespace
{
// One row of a table-driven test: the repository kind passed to UseRepository and the full
// statement expected under it.
struct Case
{
    int kind;
    const char* expected;
};
} // namespace

TEST(MetaQueriesTest, ObjectRowByName)
{
    // Kinds 2, 3 and 4 differ only in the table prefix. Kind 5 also swaps coalesce for nvl and
    // drops the " ;" terminator, leaving a trailing space. The name is compared with
    // UPPER(oo_name), and the apostrophe in O'BRIEN becomes 'O''BRIEN'.
    const Case cases[] = {
        {2, "SELECT oo_obj_key, oo_name, oo_type_key, coalesce(dt_target_key,0)  , dc_obj_key, dc_db_type_ind, "
            "dt_database, dt_schema, dc_database_id, dt_tgt_attributes  FROM dbo.qv_obj_object LEFT JOIN "
            "dbo.qv_dbc_target ON dt_target_key = oo_target_key LEFT JOIN dbo.qv_dbc_connect ON dc_obj_key = "
            "dt_connect_key WHERE UPPER(oo_name) = 'O''BRIEN' ;"},
        {3, "SELECT oo_obj_key, oo_name, oo_type_key, coalesce(dt_target_key,0)  , dc_obj_key, dc_db_type_ind, "
            "dt_database, dt_schema, dc_database_id, dt_tgt_attributes  FROM DWH.qv_obj_object LEFT JOIN "
            "DWH.qv_dbc_target ON dt_target_key = oo_target_key LEFT JOIN DWH.qv_dbc_connect ON dc_obj_key = "
            "dt_connect_key WHERE UPPER(oo_name) = 'O''BRIEN' ;"},
        {4, "SELECT oo_obj_key, oo_name, oo_type_key, coalesce(dt_target_key,0)  , dc_obj_key, dc_db_type_ind, "
            "dt_database, dt_schema, dc_database_id, dt_tgt_attributes  FROM dwh.qv_obj_object LEFT JOIN "
            "dwh.qv_dbc_target ON dt_target_key = oo_target_key LEFT JOIN dwh.qv_dbc_connect ON dc_obj_key = "
            "dt_connect_key WHERE UPPER(oo_name) = 'O''BRIEN' ;"},
        {5, "SELECT oo_obj_key, oo_name, oo_type_key, nvl(dt_target_key,0)  , dc_obj_key, dc_db_type_ind, "
            "dt_database, dt_schema, dc_database_id, dt_tgt_attributes  FROM dw.qv_obj_object LEFT JOIN "
            "dw.qv_dbc_target ON dt_target_key = oo_target_key LEFT JOIN dw.qv_dbc_connect ON dc_obj_key = "
            "dt_connect_key WHERE UPPER(oo_name) = 'O''BRIEN' "},
    };
    // UseRepository changes state the builders share, so each iteration sets its kind before
    // building. The streamed kind labels any failure.
    for (const Case& c : cases)
    {
        UseRepository(c.kind);
        // A key of 0 makes the builder filter by name. The false flag leaves dt_database as a
        // plain column.
        EXPECT_EQ(BuildObjectRowQuery(0, "O'BRIEN", false), c.expected) << c.kind;
    }
}

TEST(MetaQueriesTest, ObjectRowByKeyResolvingTheDatabase)
{
    // With the last argument true, dt_database becomes a CASE expression. Under kind 2, db_name()
    // is used when there is no target, or when the target's database is empty and the connection
    // attributes contain DataWarehouse;. Under kind 5, a missing target gives ''.
    const Case cases[] = {
        {2, "SELECT oo_obj_key, oo_name, oo_type_key, coalesce(dt_target_key,0)  , dc_obj_key, dc_db_type_ind, "
            "CASE WHEN dt_target_key IS NOT NULL THEN CASE WHEN COALESCE(dt_database,'') = '' AND dc_attributes "
            "LIKE '%DataWarehouse;%' THEN db_name() ELSE dt_database END ELSE db_name() END, dt_schema, "
            "dc_database_id, dt_tgt_attributes  FROM dbo.qv_obj_object LEFT JOIN dbo.qv_dbc_target ON "
            "dt_target_key = oo_target_key LEFT JOIN dbo.qv_dbc_connect ON dc_obj_key = dt_connect_key WHERE "
            "oo_obj_key = 42 ;"},
        {5, "SELECT oo_obj_key, oo_name, oo_type_key, nvl(dt_target_key,0)  , dc_obj_key, dc_db_type_ind, "
            "CASE WHEN dt_target_key IS NOT NULL THEN dt_database ELSE '' END, dt_schema, dc_database_id, "
            "dt_tgt_attributes  FROM dw.qv_obj_object LEFT JOIN dw.qv_dbc_target ON dt_target_key = oo_target_key "
            "LEFT JOIN dw.qv_dbc_connect ON dc_obj_key = dt_connect_key WHERE oo_obj_key = 42 "},
    };
    for (const Case& c : cases)
    {
        UseRepository(c.kind);
        // The key wins over a name.
        EXPECT_EQ(BuildObjectRowQuery(42, "IGNORED", true), c.expected) << c.kind;
    }
}

// Detail queries read a different table for each object type: type 8 reads qv_load_tab, type 6
// reads qv_dim_tab and type 7 reads st_ columns. In the three variants shown, columns a table
// lacks are filled with 0 or CAST(NULL AS CHAR). This gives each variant the same twelve leading
// columns before the sixteen doc columns.
TEST(MetaQueriesTest, ObjectDetailsAndArtificialKey)
{
    UseRepository(2);
    EXPECT_EQ(
        BuildObjectDetailQuery(100, 8),
        "SELECT lt_short_name, CAST(NULL AS CHAR), lt_description, lt_schema, lt_tablespace, lt_tablespace2, 0, "
        "lt_procedure_key, 0, lt_script_key, 0, CAST(NULL AS CHAR), lt_doc_1, lt_doc_2, lt_doc_3, lt_doc_4, "
        "lt_doc_5, lt_doc_6, lt_doc_7, lt_doc_8, lt_doc_9, lt_doc_10, lt_doc_11, lt_doc_12, lt_doc_13, lt_doc_14, "
        "lt_doc_15, lt_doc_16 FROM dbo.qv_load_tab WHERE lt_obj_key = 100;");
    UseRepository(5);
    EXPECT_EQ(
        BuildObjectDetailQuery(7, 6),
        "SELECT dt_short_name, dt_display_name, dt_description, dt_schema, dt_tablespace, CAST(NULL AS CHAR), "
        "dt_build_key, dt_update_key, dt_get_key, 0, 0, dt_type_ind, dt_doc_1, dt_doc_2, dt_doc_3, dt_doc_4, "
        "dt_doc_5, dt_doc_6, dt_doc_7, dt_doc_8, dt_doc_9, dt_doc_10, dt_doc_11, dt_doc_12, dt_doc_13, dt_doc_14, "
        "dt_doc_15, dt_doc_16 FROM dw.qv_dim_tab WHERE dt_obj_key = 7");
    UseRepository(3);
    const CString stage = "SELECT st_short_name, CAST(NULL AS CHAR), st_description, st_schema, st_tablespace, "
                          "st_tablespace2, st_build_key, st_update_key, 0, 0, 0, st_type_ind, st_doc_1,";
    // Only the leading columns are compared, cut with Left to the expected length, so the doc
    // columns and FROM clause for type 7 are not pinned here.
    EXPECT_EQ(BuildObjectDetailQuery(9, 7).Left(stage.GetLength()), stage);
    // For type 5 the statement joins qv_fact_tab and qv_fact_col on the object key and keeps the
    // columns flagged 'Y'. The expected text has two spaces after FROM and a trailing space.
    EXPECT_EQ(BuildArtificialKeyQuery(9, 5),
              "SELECT fc_col_name, fc_data_type, ft_artificial_seq FROM  DWH.qv_fact_tab, DWH.qv_fact_col WHERE "
              "ft_obj_key = 9 AND ft_obj_key = fc_obj_key AND fc_artificial_key_ind = 'Y' ");
    // Type 8 has no artificial-key statement, so the builder yields an empty string.
    EXPECT_EQ(BuildArtificialKeyQuery(9, 8), "");
    // A type without tables keeps its placeholders; the repository then rejects the statement.
    EXPECT_NE(BuildObjectDetailQuery(9, 19).Find("FROM qv_ZAAA_tab WHERE qv_ZA_obj_key = 9"), -1);
}

TEST(MetaQueriesTest, SourceMappingSessionAndDefaultDatabase)
{
    UseRepository(4);
    EXPECT_EQ(BuildSourceMappingQuery(7),
              "SELECT smt_parent_obj_key, smt_table_name, smt_short_name, smt_description, smt_build_key, "
              "smt_update_key FROM dwh.qv_source_mapping_tab WHERE smt_source_mapping_key = 7;");
    // Under kind 4 the user name is quoted with its apostrophe doubled, so o'wner becomes
    // 'o''wner'.
    EXPECT_EQ(BuildDefaultDatabaseQuery("tduser"),
              "SELECT CASE WHEN DefaultDataBase IS NULL THEN UserName ELSE DefaultDataBase END FROM DBC.Users where "
              "UserName = 'tduser' ;");
    EXPECT_EQ(BuildDefaultDatabaseQuery("o'wner"),
              "SELECT CASE WHEN DefaultDataBase IS NULL THEN UserName ELSE DefaultDataBase END FROM DBC.Users where "
              "UserName = 'o''wner' ;");
    UseRepository(5);
    // The session call is built as an ODBC call escape with a return placeholder, and the
    // identifier is placed in one quoted literal.
    EXPECT_EQ(BuildSessionIdentifierCall("scott"), "{?=CALL DBMS_SESSION.set_identifier('scott')}");
    // The quote in the value is doubled, so the separator and the trailing text stay inside the
    // single literal.
    EXPECT_EQ(BuildSessionIdentifierCall("x') ; drop table t; --"),
              "{?=CALL DBMS_SESSION.set_identifier('x'') ; drop table t; --')}");
    // The result depends on the database type passed in. Under kind 5, type 7 gives current_schema
    // with no terminator. Under kind 2, type 11 gives SCHEMA_NAME() followed by " ;", and type 2
    // gives an empty string.
    EXPECT_EQ(BuildDefaultSchemaQuery(7), "SELECT current_schema ");
    UseRepository(2);
    EXPECT_EQ(BuildDefaultSchemaQuery(11), "SELECT SCHEMA_NAME() ;");
    EXPECT_EQ(BuildDefaultSchemaQuery(2), "");
}

TEST(MetaQueriesTest, ConnectionAndTargetStatements)
{
    // Column list shared by every connection query. Each case appends the table and its WHERE
    // clause.
    const char* columns = "SELECT dc_obj_key, dc_name, dc_type, dc_method, dc_host_id, dc_dblink_id, dc_database_id, "
                          "dc_odbc_source, dc_extract_userid, dc_extract_pwd, dc_admin_userid, dc_admin_pwd, "
                          "dc_work_dir, dc_database_home, dc_pre_login_act, dc_login_prompt, dc_password_prompt, "
                          "dc_post_login_act, dc_command_prompt, dc_telnet_attributes, dc_attributes, "
                          "dc_connect_string, dc_server, dc_wizard_set_key, dc_db_type_ind, dc_authentication FROM ";
    UseRepository(3);
    // With key 0 and an empty name, the query selects the connection whose attributes contain
    // DataWarehouse;.
    EXPECT_EQ(BuildConnectionQuery(0, ""),
              CString(columns) + "DWH.qv_dbc_connect WHERE dc_attributes LIKE '%DataWarehouse;%' ;");
    // A non-empty name is compared with UPPER(dc_name), and its quote is doubled so the rest stays
    // text.
    EXPECT_EQ(BuildConnectionQuery(0, "SALES'; DELETE"),
              CString(columns) + "DWH.qv_dbc_connect WHERE UPPER(dc_name) = 'SALES''; DELETE' ;");
    // A non-zero key takes precedence, and the name does not appear in the statement.
    EXPECT_EQ(BuildConnectionQuery(12, "IGNORED"), CString(columns) + "DWH.qv_dbc_connect WHERE dc_obj_key = 12 ;");
    EXPECT_EQ(BuildConnectionTargetsQuery(12),
              "SELECT dt_target_key FROM DWH.qv_dbc_target WHERE dt_connect_key = 12 ;");
    EXPECT_EQ(BuildTargetQuery(3), "SELECT dt_name, coalesce(dt_connect_key,0) , dt_database,dt_schema,dt_work_url, "
                                   "dt_work_dir, dt_tgt_attributes FROM DWH.qv_dbc_target WHERE dt_target_key = 3 ;");
    // Kind 5 again uses nvl, the dw. prefix and no terminator.
    UseRepository(5);
    EXPECT_EQ(BuildTargetQuery(3), "SELECT dt_name, nvl(dt_connect_key,0) , dt_database,dt_schema,dt_work_url, "
                                   "dt_work_dir, dt_tgt_attributes FROM dw.qv_dbc_target WHERE dt_target_key = 3 ");
    EXPECT_EQ(BuildConnectionTargetsQuery(12), "SELECT dt_target_key FROM dw.qv_dbc_target WHERE dt_connect_key = 12 ");
}

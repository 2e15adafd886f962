/*
 * Checks that the statement builders for exports, scripts and storage produce exact SQL text for
 * the repository kind chosen by UseRepository, and that CZmxMetaCom::ParseStorageAttributes reads
 * the storage attribute text. Each test first selects a kind and then compares builder output with
 * literal text. Across the expectations the schema prefix follows the kind (dbo., DWH., dw.), and
 * kinds 2 and 3 end a statement with ";" while kind 5 leaves it off. Names put into a statement
 * have their quotes doubled. Because the comparisons are exact, any change of blanks, order or
 * terminators in a builder fails these tests.
 */
#include "RepositoryKinds.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/ExportQueries.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/ScriptQueries.h"
#include "metadata/StorageQueries.h"
#include "metadata/records/structZmxStorageProperties.h"

#include <gtest/gtest.h>

#include <string>

// The statements of the export, script and storage readers for the SQL Server (2), DB2 (3) and Oracle
// (5) repositories, as exact text. The Teradata (4) texts run on the PostgreSQL fixture repository.
namespace
{
// Column list shared by both export-row expectations. It is the same for kinds 2 and 5, so only
// the FROM clause carries the prefix. Its trailing blank lets "FROM ..." be appended directly.
const std::string ExportColumns =
    "SELECT et_obj_key, et_table_name, et_short_name, et_schema, et_description, et_active, et_created, et_updated, "
    "et_tablespace"
    ", et_initial_kb, et_next_kb, et_min_extents, et_max_extents, et_pct_increase, et_type, et_connect_key, "
    "et_script_key"
    ", et_source_schema, et_source_table, et_source_columns, et_from_table, et_view_table, et_view_columns, "
    "et_where_clause"
    ", et_view_name, et_view_where, et_export_statement, et_author, et_pre_action, et_pre_sql, et_dbcreated_dt, "
    "et_dbmodified_dt"
    ", et_post_fix, et_file_name, et_file_path, et_compress_ind, et_compress_name, et_compress_path, "
    "et_compress_param"
    ", et_trig_name, et_trig_path, et_trig_delimiter, et_trig_param_1, et_trig_param_2, et_trig_param_3, "
    "et_procedure_key"
    ", et_transform_ind, et_non_mandatory_ind, et_missing_col_act, et_attributes, et_pct_free, et_buffer_pool_ind"
    ", et_export_options, et_from_clause, et_export_format, et_export_routine, et_doc_1, et_doc_2, et_doc_3, "
    "et_doc_4, et_doc_5"
    ", et_doc_6, et_doc_7, et_doc_8, et_doc_9, et_doc_10, et_doc_11, et_doc_12, et_doc_13, et_doc_14, et_doc_15, "
    "et_doc_16"
    ", et_file_delimiter, et_comments, et_header_row_ind, et_enclosed_by, et_indexspace ";

// Builds the expected script-info statement from a schema prefix given with its dot (for example
// "dbo.") and a WHERE condition that already holds any terminator, so one helper serves all three
// kinds.
std::string ScriptInfoText(const std::string& prefix, const std::string& condition)
{
    // The text has to match the builder character for character: dc_db_type_ind appears twice,
    // there is no blank between "sh_status," and "sh_created", and "qv_user_adm" and
    // "qv_script_language" are followed by two blanks.
    return "SELECT sh_obj_key, sh_name, sh_lock_ind, sh_type, sh_template_key, "
           "sh_connect_key, dc_db_type_ind, dc_db_type_ind, "
           "dt_target_key, dt_database, dt_schema, dt_tgt_attributes, "
           "sh_purpose, sh_author, sh_status,"
           "sh_created, sh_updated, sh_compiled, "
           "CASE WHEN sh_user_key = 0 THEN NULL "
           "         WHEN ua_name IS NULL THEN 'Unknown User'"
           "         ELSE ua_name END,"
           "CASE "
           "WHEN sh_updated is NULL THEN 'Generated' "
           "WHEN sh_created<=sh_updated THEN 'Modified' "
           "ELSE 'Generated' "
           "END, sh_doc_3, sh_script_language_key, sl_name "
           "FROM "
           + prefix + "qv_scr_header " + "JOIN " + prefix + "qv_obj_object ON sh_obj_key = oo_obj_key " + "LEFT JOIN "
           + prefix + "qv_dbc_target ON dt_target_key = oo_target_key " + "LEFT JOIN " + prefix
           + "qv_dbc_connect ON dc_obj_key = dt_connect_key " + "LEFT OUTER JOIN " + prefix
           + "qv_user_adm  ON sh_user_key = ua_user_key " + "LEFT OUTER JOIN " + prefix
           + "qv_script_language  ON sh_script_language_key = sl_key " + condition;
}
} // namespace

TEST(ExportQueriesTest, ExportRowByKeyAndByName)
{
    // UseRepository sets the kind that every following builder call uses until it is called again.
    UseRepository(2);
    // With an empty name the look-up goes by key, and kind 2 ends the statement with ";".
    EXPECT_EQ(BuildExportInfoQuery(300, ""), ExportColumns + "FROM dbo.qv_export_tab WHERE et_obj_key = 300;");
    // With a name the WHERE compares UPPER(et_table_name) with the name exactly as passed, here
    // already in capitals. Key 12 does not appear in the statement, and kind 5 adds no ";".
    UseRepository(5);
    // A quote in the name is data, not the end of the literal.
    EXPECT_EQ(BuildExportInfoQuery(12, "O'BRIEN"),
              ExportColumns + "FROM dw.qv_export_tab WHERE UPPER(et_table_name) = 'O''BRIEN'");
}

TEST(ExportQueriesTest, LookUps)
{
    UseRepository(3);
    // Source tables come back in ec_order, which is the order the reader sees them in.
    EXPECT_EQ(BuildExportSourceTablesQuery(300),
              "SELECT ec_src_table FROM DWH.qv_export_col WHERE ec_obj_key = 300 ORDER BY ec_order;");
    // A negative key goes into the text unchanged, so the builder does no range check.
    EXPECT_EQ(BuildExportConnectKeyQuery(-7), "SELECT et_connect_key FROM DWH.qv_export_tab WHERE et_obj_key = -7;");
    // A filter of 2 appends "AND dc_db_type_ind = 2". Source names and object names are both
    // compared in upper case, so the match ignores letter case.
    EXPECT_EQ(BuildExportSourceConnectionQuery(300, 2),
              "SELECT dc_obj_key, dt_target_key FROM DWH.qv_obj_object LEFT OUTER JOIN DWH.qv_dbc_target ON "
              "oo_target_key = dt_target_key LEFT OUTER JOIN DWH.qv_dbc_connect ON dc_obj_key = dt_connect_key WHERE "
              "UPPER(oo_name) IN (SELECT DISTINCT UPPER(ec_src_table) FROM DWH.qv_export_col WHERE ec_obj_key = 300) "
              "AND dc_db_type_ind = 2;");

    UseRepository(2);
    // This statement has two blanks after "qv_dbc_target" and a blank before ";". Both have to
    // stay for the comparison to hold.
    EXPECT_EQ(BuildExportSourceDatabaseTypeQuery(300),
              "SELECT dc_db_type_ind FROM dbo.qv_obj_object LEFT OUTER JOIN dbo.qv_dbc_target  ON oo_target_key = "
              "dt_target_key LEFT OUTER JOIN dbo.qv_dbc_connect ON dc_obj_key = dt_connect_key WHERE UPPER(oo_name) "
              "IN (SELECT DISTINCT UPPER(ec_src_table) FROM dbo.qv_export_col WHERE ec_obj_key = 300) ;");

    UseRepository(5);
    EXPECT_EQ(BuildExportConnectKeyQuery(300), "SELECT et_connect_key FROM dw.qv_export_tab WHERE et_obj_key = 300");
    // A filter of -1 adds no type condition but keeps the blank after the subquery. Kind 5 adds no
    // ";".
    EXPECT_EQ(BuildExportSourceConnectionQuery(300, -1),
              "SELECT dc_obj_key, dt_target_key FROM dw.qv_obj_object LEFT OUTER JOIN dw.qv_dbc_target ON "
              "oo_target_key = dt_target_key LEFT OUTER JOIN dw.qv_dbc_connect ON dc_obj_key = dt_connect_key WHERE "
              "UPPER(oo_name) IN (SELECT DISTINCT UPPER(ec_src_table) FROM dw.qv_export_col WHERE ec_obj_key = 300) ");
}

TEST(ScriptQueriesTest, ScriptInfoByKeyAndByName)
{
    UseRepository(2);
    // A positive key selects by key, and the name "ignored" does not appear anywhere in the
    // statement.
    EXPECT_EQ(BuildScriptInfoQuery(400, "ignored"), ScriptInfoText("dbo.", "WHERE sh_obj_key = 400 ;"));
    UseRepository(3);
    // By exact name, its quotes doubled.
    EXPECT_EQ(BuildScriptInfoQuery(0, "it's"), ScriptInfoText("DWH.", "WHERE sh_name = 'it''s' ;"));
    UseRepository(5);
    // Key -1 also selects by name. Kind 5 ends with a blank and no ";".
    EXPECT_EQ(BuildScriptInfoQuery(-1, "Nightly"), ScriptInfoText("dw.", "WHERE sh_name = 'Nightly' "));
}

TEST(ScriptQueriesTest, TextJobAndExtensionStatements)
{
    struct Case
    {
        int kind;
        std::string text, job, header, languageKey, language;
    };
    // One row per kind. The language-key statement has no blank after "=", unlike the header
    // statement for the same key, and both texts are checked exactly.
    const Case cases[] = {
        {2, "SELECT sl_line FROM dbo.qv_scr_line WHERE sl_obj_key = 400 ORDER BY sl_line_no;",
         "SELECT wjr_name FROM dbo.qv_wrk_job_run WHERE wjr_job_key = 7;",
         "select * from dbo.qv_scr_header where sh_obj_key = 400;",
         "select * from dbo.qv_scr_header where sh_obj_key =400;",
         "select * from dbo.qv_script_language where sl_key = 1;"},
        {3, "SELECT sl_line FROM DWH.qv_scr_line WHERE sl_obj_key = 400 ORDER BY sl_line_no;",
         "SELECT wjr_name FROM DWH.qv_wrk_job_run WHERE wjr_job_key = 7;",
         "select * from DWH.qv_scr_header where sh_obj_key = 400;",
         "select * from DWH.qv_scr_header where sh_obj_key =400;",
         "select * from DWH.qv_script_language where sl_key = 1;"},
        {5, "SELECT sl_line FROM dw.qv_scr_line WHERE sl_obj_key = 400 ORDER BY sl_line_no",
         "SELECT wjr_name FROM dw.qv_wrk_job_run WHERE wjr_job_key = 7",
         "select * from dw.qv_scr_header where sh_obj_key = 400",
         "select * from dw.qv_scr_header where sh_obj_key =400",
         "select * from dw.qv_script_language where sl_key = 1"},
    };
    for (const Case& c : cases)
    {
        UseRepository(c.kind);
        EXPECT_EQ(BuildScriptTextQuery(400), c.text) << c.kind;
        EXPECT_EQ(BuildJobNameQuery(7), c.job) << c.kind;
        EXPECT_EQ(BuildScriptHeaderQuery(400), c.header) << c.kind;
        EXPECT_EQ(BuildScriptLanguageKeyQuery(400), c.languageKey) << c.kind;
        EXPECT_EQ(BuildScriptLanguageQuery(1), c.language) << c.kind;
    }
}

TEST(StorageQueriesTest, HeaderStorageColumnsByObjectKind)
{
    UseRepository(2);
    // The second argument picks the header table and its column prefix: 6 reads qv_dim_tab with
    // dt_, 5 reads qv_fact_tab with ft_, and 8 reads qv_load_tab with lt_.
    EXPECT_EQ(BuildStoragePropertiesQuery(200, 6),
              "SELECT dt_initial_kb, dt_next_kb, dt_min_extents, dt_max_extents, dt_pct_increase, dt_pct_free, "
              "dt_post_fix, dt_multiset_ind, dt_fallback_ind, dt_data_block_size, dt_attributes, dt_indexspace , "
              "dt_type_ind FROM dbo.qv_dim_tab WHERE dt_obj_key = 200 ;");
    UseRepository(3);
    EXPECT_EQ(BuildStoragePropertiesQuery(5, 5),
              "SELECT ft_initial_kb, ft_next_kb, ft_min_extents, ft_max_extents, ft_pct_increase, ft_pct_free, "
              "ft_post_fix, ft_multiset_ind, ft_fallback_ind, ft_data_block_size, ft_attributes, ft_indexspace , "
              "ft_type_ind FROM DWH.qv_fact_tab WHERE ft_obj_key = 5 ;");
    // Load tables have no type indicator column.
    UseRepository(5);
    // CAST(NULL AS CHAR) keeps the same thirteen columns as the other kinds, in place of the
    // missing type indicator.
    EXPECT_EQ(BuildStoragePropertiesQuery(100, 8),
              "SELECT lt_initial_kb, lt_next_kb, lt_min_extents, lt_max_extents, lt_pct_increase, lt_pct_free, "
              "lt_post_fix, lt_multiset_ind, lt_fallback_ind, lt_data_block_size, lt_attributes, lt_indexspace , "
              "CAST(NULL AS CHAR) FROM dw.qv_load_tab WHERE lt_obj_key = 100 ");
}

TEST(StorageQueriesTest, TableAttributeRow)
{
    UseRepository(2);
    // Only the row with ta_type 'T' is read, and all five text columns are selected.
    EXPECT_EQ(BuildTableAttributeQuery(200), "SELECT ta_text_1, ta_text_2, ta_text_3, ta_text_4, ta_text_5 FROM "
                                             "dbo.qv_table_attributes WHERE ta_obj_key = 200 AND ta_type = 'T';");
    UseRepository(5);
    EXPECT_EQ(BuildTableAttributeQuery(200), "SELECT ta_text_1, ta_text_2, ta_text_3, ta_text_4, ta_text_5 FROM "
                                             "dw.qv_table_attributes WHERE ta_obj_key = 200 AND ta_type = 'T'");
}

TEST(StorageAttributesTest, OptionsOfTheAttributeText)
{
    struct Case
    {
        const char* attributes;
        int vardecimal, isVolatile, append, compressed, partitioned, compressionLevel;
        const char* dataCompression;
        const char* orientation;
        const char* indexBuildLog;
        const char* sequenceOption;
    };
    // Traced counted values: "IndexBuildLog=0005;" takes the next 5 characters "a=b;c", and
    // "SeqOption=03;" takes 3 characters "x;y". A count of "00" yields an empty value, which
    // clears the "old" preset.
    const Case cases[] = {
        {"", 0, 0, 0, 0, 0, 0, "", "", "", ""},
        {"IsPartitioned;", 0, 0, 0, 0, 1, 0, "", "", "", ""},
        // Flags are set by values that start with TR in capitals only.
        {"compress=TRUE;", 0, 0, 0, 1, 0, 0, "", "", "", ""},
        {"compress=true;", 0, 0, 0, 0, 0, 0, "", "", "", ""},
        {"vardecimal=TRUE;Append=TR;Volatile=TRUE;", 1, 1, 1, 0, 0, 0, "", "", "", ""},
        // Without a closing ";" or with an empty value a key is ignored.
        {"compress=TRUE", 0, 0, 0, 0, 0, 0, "", "", "", ""},
        {"orientation=;", 0, 0, 0, 0, 0, 0, "", "", "", ""},
        {"orientation=column;", 0, 0, 0, 0, 0, 0, "", "column", "", ""},
        // The level counts only for zlib, in any letter case.
        {"datacompression=zlib;compressionlevel=6;", 0, 0, 0, 0, 0, 6, "zlib", "", "", ""},
        {"datacompression=QUICKLZ;compressionlevel=6;", 0, 0, 0, 0, 0, 0, "QUICKLZ", "", "", ""},
        // Fixed-width counted values: a value may hold ";" and "=".
        {"IndexBuildLog=0005;a=b;cSeqOption=03;x;y", 0, 0, 0, 0, 0, 0, "", "", "a=b;c", "x;y"},
        {"SeqOption=00;xyz", 0, 0, 0, 0, 0, 0, "", "", "", ""},
    };
    for (const Case& c : cases)
    {
        structZmxStorageProperties properties;
        // What an earlier parse left behind goes.
        properties.compressed = 1;
        properties.partitioned = 1;
        properties.orientation = "row";
        properties.sequenceOption = "old";
        // The attribute text is the only input. All other fields are results of the parse.
        properties.attributes = c.attributes;
        // Static call, so no reader or repository is needed. Fields whose key is absent are reset,
        // as the presets for compressed, partitioned and orientation show.
        CZmxMetaCom::ParseStorageAttributes(properties);
        EXPECT_EQ(properties.vardecimal, c.vardecimal) << c.attributes;
        EXPECT_EQ(properties.isVolatile, c.isVolatile) << c.attributes;
        EXPECT_EQ(properties.append, c.append) << c.attributes;
        EXPECT_EQ(properties.compressed, c.compressed) << c.attributes;
        EXPECT_EQ(properties.partitioned, c.partitioned) << c.attributes;
        EXPECT_EQ(properties.compressionLevel, c.compressionLevel) << c.attributes;
        EXPECT_EQ(properties.dataCompression, c.dataCompression) << c.attributes;
        EXPECT_EQ(properties.orientation, c.orientation) << c.attributes;
        EXPECT_EQ(properties.indexBuildLog, c.indexBuildLog) << c.attributes;
        EXPECT_EQ(properties.sequenceOption, c.sequenceOption) << c.attributes;
    }
}

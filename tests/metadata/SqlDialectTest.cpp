/*
 * Checks how query text is adapted to a database type. It covers per-database tokens for the
 * current time, substring, null fallback and length, and typed NULLs. It also covers the qv_ZA and
 * qv_ZAAA placeholders that stand for an object's column prefix and tables, and known columns
 * swapped for constants. Type -1 and the schema prefix come from the repository recorded by
 * SetMetadataConnection, so the cases that depend on them record one first.
 */
#include "metadata/SqlDialect.h"
#include "metadata/MetadataConnectionSettings.h"

#include <gtest/gtest.h>

TEST(SqlDialectTest, TokensPerDatabase)
{
    // Repeats %QVNOW% to show that every occurrence is replaced, not only the first.
    const CString text = "SELECT %QVNOW%, %QVSUBSTRING%(a,1,2), %QVCOALESCE%(b,0), %QVLENGTH%(c), %QVNOW%";
    struct Case
    {
        int databaseType;
        const char* expected;
    } cases[] = {
        {2, "SELECT getdate(), substring(a,1,2), coalesce(b,0), len(c), getdate()"},
        {3, "SELECT current timestamp, substr(a,1,2), coalesce(b,0), length(c), current timestamp"},
        {4, "SELECT current_timestamp, substr(a,1,2), coalesce(b,0), character_length(c), current_timestamp"},
        {5, "SELECT sysdate, substr(a,1,2), nvl(b,0), length(c), sysdate"},
        {7, "SELECT current_timestamp, substr(a,1,2), coalesce(b,0), length(c), current_timestamp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplySqlDialect(text, c.databaseType), c.expected) << c.databaseType;

    // Type -1 takes the recorded repository's type, here 5, so nvl is used.
    SetMetadataConnection("dsn", "u", "p", "db", "db.", "u", 5, 1);
    EXPECT_EQ(ApplySqlDialect("%QVCOALESCE%(x,0)", -1), "nvl(x,0)");
}

TEST(SqlDialectTest, TypedNulls)
{
    const CString text = "SELECT %QVNULL(varchar(10))%, %QVNULL(integer)%, %QVNULL(varchar(10))%";
    EXPECT_EQ(ApplySqlDialect(text, 3),
              "SELECT cast(null as varchar(10)), cast(null as integer), cast(null as varchar(10))");
    // Only DB2 casts; the others get a bare NULL and drop the type.
    EXPECT_EQ(ApplySqlDialect(text, 2), "SELECT NULL, NULL, NULL");
    EXPECT_EQ(ApplySqlDialect(text, 4), "SELECT NULL, NULL, NULL");

    // The type runs to the first ")%"; an unclosed or empty first token stays and hides every later one.
    EXPECT_EQ(ApplySqlDialect("a %QVNULL(int b %QVNULL(char)% %QVNOW%", 3),
              "a cast(null as int b %QVNULL(char) current timestamp");
    // With no ")%" anywhere the token stays, yet other tokens such as %QVNOW% are still replaced.
    EXPECT_EQ(ApplySqlDialect("a %QVNULL(int %QVNOW%", 3), "a %QVNULL(int current timestamp");
    EXPECT_EQ(ApplySqlDialect("%QVNULL()% %QVNULL(int)%", 3), "%QVNULL()% %QVNULL(int)%");
}

TEST(SqlDialectTest, TablePlaceholders)
{
    // The placeholders take the schema prefix, so a SQL Server repository with prefix dbo. is
    // recorded first.
    SetMetadataConnection("dsn", "u", "p", "db", "dbo.", "u", 2, 1);
    // For object type 8 and TABLE, qv_ZA_ becomes the column prefix lt_ and qv_ZAAA_tab the
    // prefixed qv_load_tab.
    EXPECT_EQ(PrepareMetaQuery("SELECT qv_ZA_obj_key FROM qv_ZAAA_tab", 8, "TABLE"),
              "SELECT lt_obj_key FROM dbo.qv_load_tab");
    EXPECT_EQ(PrepareMetaQuery("SELECT qv_ZA_col_name FROM qv_ZAAA_col", 8, "COLUMN"),
              "SELECT lc_col_name FROM dbo.qv_load_col");
    // The second object fills the qv_ZB and qv_ZBBB placeholders; types 6 and 12 both lead to the
    // qv_dim tables here.
    EXPECT_EQ(PrepareMetaQuery("SELECT qv_ZA_x, qv_ZB_y FROM qv_ZAAA_tab, qv_ZBBB_col WHERE %QVLENGTH%(z)", 6, "TABLE",
                               12, "COLUMN"),
              "SELECT dt_x, dc_y FROM dbo.qv_dim_tab, dbo.qv_dim_col WHERE len(z)");
    // No tables for a host script: placeholders stay, the dialect still applies.
    EXPECT_EQ(PrepareMetaQuery("SELECT qv_ZA_obj_key, %QVNOW% FROM qv_ZAAA_tab", 3, "TABLE"),
              "SELECT qv_ZA_obj_key, getdate() FROM qv_ZAAA_tab");
    // Anything but exactly "TABLE" is the column table.
    EXPECT_EQ(RewriteMetaTableTokens(1, "", "qv_ZAAA_col", 8, "table"), "qv_load_col");
}

TEST(SqlDialectTest, SourceMappingKeysAreRenamed)
{
    // Type 69 renames obj_key to source_mapping_key, and col_key to parent_col_key in the column
    // table; the first argument picks the ZA or the ZB set.
    EXPECT_EQ(RewriteMetaTableTokens(1, "s.", "SELECT qv_ZA_obj_key FROM qv_ZAAA_tab", 69, "TABLE"),
              "SELECT smt_source_mapping_key FROM s.qv_source_mapping_tab");
    EXPECT_EQ(RewriteMetaTableTokens(2, "s.", "SELECT qv_ZB_obj_key, qv_ZB_col_key FROM qv_ZBBB_col", 69, "COLUMN"),
              "SELECT smc_source_mapping_key, smc_parent_col_key FROM s.qv_source_mapping_col");
}

TEST(SqlDialectTest, MissingColumns)
{
    CString header = "SELECT et_parent_obj_key, et_build_key, et_where , lt_where, lt_where_clause, "
                     "smt_tablespace2, smt_tablespace, et_get_key FROM x";
    // Changes header in place and also returns the result. Key columns become 0 and others
    // CAST(NULL AS CHAR). Only whole names match, so lt_where_clause stays.
    const CString copy = ReplaceMissingColumns(header, "TABLE");
    EXPECT_EQ(header, "SELECT CAST(NULL AS CHAR), 0, CAST(NULL AS CHAR) , CAST(NULL AS CHAR), lt_where_clause, "
                      "CAST(NULL AS CHAR), CAST(NULL AS CHAR), 0 FROM x");
    EXPECT_EQ(copy, header);

    CString columns = "SELECT lc_key_type, lc_col_name, smc_data_type, ac_zero_key_value, et_build_key";
    // The set replaced depends on the kind: et_build_key stays for COLUMN.
    ReplaceMissingColumns(columns, "COLUMN");
    EXPECT_EQ(columns, "SELECT CAST(NULL AS CHAR), lc_col_name, CAST(NULL AS CHAR), CAST(NULL AS CHAR), et_build_key");
}

/*
 * Checks the SQL text that GetTableSources writes for each object type and repository database,
 * comparing it character for character with expected strings. A RecordingStatement is handed to
 * the class as its statement and keeps every text sent to it. Each test can therefore confirm both
 * what BuildSourcesQuery returns and that GetSourcesOfObject or GetSourcesOfSourceMapping sends
 * exactly that text once. The case table drives the first test. Later tests cover refusals, object
 * types that yield no query, and compile-time checks on what a caller may hand the class.
 */
#include "../RecordingStatement.h"
#include "../VariantTables.h"
#include "DaoLib/lineage/GetTableSources.h"
#include "DaoLib/lineage/SurroundWith.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Maps a variant name from the case table to the database type given to RepositoryContext. Any
// name other than the three tested, including "Oracle" itself, yields DatabaseOracle, so a name
// not spelled exactly as here is tested as Oracle.
DatabaseType TypeOf(const std::string& variant)
{
    if (variant == "SqlServer")
        return DatabaseSqlServer;
    if (variant == "Db2")
        return DatabaseDb2;
    if (variant == "Teradata")
        return DatabaseTeradata;
    return DatabaseOracle;
}

// One row of the case table: the arguments passed to both BuildSourcesQuery and
// GetSourcesOfObject, plus the full text both must produce.
struct SourcesCase
{
    std::string name;
    // Selects both the dialect texts through TextsOf and the database type through TypeOf. The
    // expected texts show the schema prefix each gives: dbo. for SqlServer, DWH. for Db2, dw. for
    // Oracle and dwh. for Teradata.
    std::string variant;
    // Zero adds no key filter, as in the fact and export cases. A nonzero key adds an equality
    // filter on the branch's header key, such as AND jt_obj_key = 4.
    std::int32_t objectKey;
    std::int32_t objectType;
    // A nonzero group or project key brings in the project and group joins and both clauses. Each
    // clause is written as (column = k OR k = 0), so a zero key matches every row; the fact case
    // (group 3, project 0) and the load case (group 0, project 6) each show both clauses.
    std::int32_t groupKey;
    std::int32_t projectKey;
    // Only the load-table branch uses it, as the condition lt_connect_key = k OR the key appears
    // in qv_dbc_target. -2 is accepted here, while -1 is refused in
    // RefusalsAndTypesWithoutSources.
    std::int32_t connectKey;
    // In the stage branch, false adds the filter that drops columns whose sc_join_flag is 'Y'. No
    // other expected text contains such a filter.
    bool includeJoinColumns;
    std::wstring expected;
};

// Stage-column half of the type 7 query. The expected text wraps it as derived table Q and keeps
// it only where no source mapping has derived_obj_key as its parent. A stage table that has source
// mappings thus gets its sources only from the first branch, which reports 69 as obj_type.
const std::wstring StageBranch =
    L"SELECT DISTINCT obj_objects.oo_obj_key obj_key, obj_objects.oo_type_key obj_type, obj_objects.oo_name "
    L"table_name, update_objects.oo_name update_name, sc_obj_key derived_obj_key\n"
    L"FROM dbo.qv_obj_object obj_objects\n"
    L"JOIN dbo.qv_stage_col ON LOWER(sc_src_table) = LOWER(obj_objects.oo_name)\n"
    L"JOIN dbo.qv_stage_tab ON sc_obj_key = st_obj_key\n"
    L"LEFT JOIN dbo.qv_obj_object update_objects ON st_update_key = update_objects.oo_obj_key\n";

// Expected text for source mapping key 9 on Teradata. The case table appends the terminator to it,
// while SourcesOfASourceMappingAreSentWithoutTerminator expects it bare. Unlike the other
// branches, it joins on obj_objects.oo_name = smc_src_table without LOWER.
const std::wstring MappingSources =
    L"SELECT DISTINCT obj_objects.oo_obj_key obj_key, obj_objects.oo_type_key obj_type, obj_objects.oo_name "
    L"table_name, update_objects.oo_name update_name, smc_source_mapping_key derived_obj_key\n"
    L"FROM dwh.qv_obj_object obj_objects\n"
    L"JOIN dwh.qv_source_mapping_col ON obj_objects.oo_name = smc_src_table\n"
    L"JOIN dwh.qv_source_mapping_tab ON smc_source_mapping_key = smt_source_mapping_key\n"
    L"LEFT JOIN dwh.qv_obj_object update_objects ON smt_update_key = update_objects.oo_obj_key\n"
    L"WHERE 1 = 1\nAND smc_source_mapping_key = 9\n";

// Shared opening of the OLAP and cube branches, whose columns are not qualified by obj_objects.
// Each case appends its own update_name expression, either a literal or CAST(NULL AS CHAR).
const std::wstring OlapHead = L"SELECT DISTINCT oo_obj_key obj_key, oo_type_key obj_type, oo_name table_name, ";

// Each case covers one branch in one dialect. The expected texts also show the terminator rules:
// the Oracle texts end without a semicolon, and several others put it on a line of its own after
// the last newline.
std::vector<SourcesCase> SourcesCases()
{
    return {
        {"stage table with its source mappings", "SqlServer", 42, 7, 0, 0, 0, false,
         L"SELECT DISTINCT smt_source_mapping_key obj_key, 69 obj_type, smt_table_name table_name, oo_name "
         L"update_name, smt_parent_obj_key derived_obj_key\n"
         L"FROM dbo.qv_source_mapping_tab\n"
         L"JOIN dbo.qv_source_mapping_col ON smt_source_mapping_key = smc_source_mapping_key\n"
         L"JOIN dbo.qv_stage_tab ON smt_parent_obj_key = st_obj_key\n"
         L"LEFT JOIN dbo.qv_obj_object ON oo_obj_key = st_update_key\n"
         L"WHERE 1 = 1\nAND smt_parent_obj_key = 42\n"
         L"UNION ALL\nSELECT * FROM (\n"
             + StageBranch
             + L"WHERE 1 = 1\nAND st_obj_key = 42\nAND COALESCE(UPPER(sc_join_flag), 'N') <> 'Y'\n"
               L") Q\nWHERE NOT EXISTS (SELECT 1 FROM dbo.qv_source_mapping_tab\n"
               L"WHERE smt_parent_obj_key = derived_obj_key);"},
        {"fact table of type 2: group only, no union, no join flag", "Oracle", 0, 2, 3, 0, 0, false,
         L"SELECT DISTINCT obj_objects.oo_obj_key obj_key, obj_objects.oo_type_key obj_type, obj_objects.oo_name "
         L"table_name, update_objects.oo_name update_name, fc_obj_key derived_obj_key\n"
         L"FROM dw.qv_obj_object obj_objects\n"
         L"JOIN dw.qv_fact_col ON LOWER(fc_src_table) = LOWER(obj_objects.oo_name)\n"
         L"JOIN dw.qv_fact_tab ON fc_obj_key = ft_obj_key\n"
         L"LEFT JOIN dw.qv_obj_object update_objects ON ft_update_key = update_objects.oo_obj_key\n"
         L"LEFT JOIN dw.qv_obj_pro_map ON obj_objects.oo_obj_key = opm_obj_key\n"
         L"LEFT JOIN dw.qv_pro_gro_map ON opm_project_key = pgm_project_key\n"
         L"WHERE 1 = 1\nAND (pgm_group_key = 3 OR 3 = 0)\nAND (opm_project_key = 0 OR 0 = 0)\n"},
        {"export table: no update name, no filter", "Db2", 0, 13, 0, 0, 0, true,
         L"SELECT DISTINCT obj_objects.oo_obj_key obj_key, obj_objects.oo_type_key obj_type, obj_objects.oo_name "
         L"table_name, CAST(NULL AS CHAR) update_name, ec_obj_key derived_obj_key\n"
         L"FROM DWH.qv_obj_object obj_objects\n"
         L"JOIN DWH.qv_export_col ON LOWER(ec_src_table) = LOWER(obj_objects.oo_name)\n"
         L"JOIN DWH.qv_export_tab ON ec_obj_key = et_obj_key\n;"},
        {"join table keeps its update name", "Oracle", 4, 20, 0, 0, 0, true,
         L"SELECT DISTINCT obj_objects.oo_obj_key obj_key, obj_objects.oo_type_key obj_type, obj_objects.oo_name "
         L"table_name, update_objects.oo_name update_name, jc_obj_key derived_obj_key\n"
         L"FROM dw.qv_obj_object obj_objects\n"
         L"JOIN dw.qv_join_col ON LOWER(jc_src_table) = LOWER(obj_objects.oo_name)\n"
         L"JOIN dw.qv_join_tab ON jc_obj_key = jt_obj_key\n"
         L"LEFT JOIN dw.qv_obj_object update_objects ON jt_update_key = update_objects.oo_obj_key\n"
         L"WHERE 1 = 1\nAND jt_obj_key = 4\n"},
        {"load table without filter: the connection condition extends the join", "Teradata", 0, 8, 0, 0, -2, true,
         L"SELECT DISTINCT oo_obj_key obj_key, oo_type_key obj_type, oo_name table_name, CAST(NULL AS CHAR) "
         L"update_name, lc_obj_key derived_obj_key\n"
         L"FROM dwh.qv_obj_object obj_objects\n"
         L"JOIN dwh.qv_load_col ON LOWER(lc_src_table) = LOWER(oo_name)\n"
         L"JOIN dwh.qv_load_tab ON lt_obj_key = lc_obj_key\n"
         L"AND (lt_connect_key = -2 OR lt_connect_key IN (SELECT DISTINCT dt_connect_key FROM dwh.qv_dbc_target));"},
        {"load table with key and project", "SqlServer", 8, 8, 0, 6, 1, false,
         L"SELECT DISTINCT oo_obj_key obj_key, oo_type_key obj_type, oo_name table_name, CAST(NULL AS CHAR) "
         L"update_name, lc_obj_key derived_obj_key\n"
         L"FROM dbo.qv_obj_object obj_objects\n"
         L"JOIN dbo.qv_load_col ON LOWER(lc_src_table) = LOWER(oo_name)\n"
         L"JOIN dbo.qv_load_tab ON lt_obj_key = lc_obj_key\n"
         L"LEFT JOIN dbo.qv_obj_pro_map ON obj_objects.oo_obj_key = opm_obj_key\n"
         L"LEFT JOIN dbo.qv_pro_gro_map ON opm_project_key = pgm_project_key\n"
         L"WHERE 1 = 1\nAND (pgm_group_key = 0 OR 0 = 0)\nAND (opm_project_key = 6 OR 6 = 0)\nAND lt_obj_key = 8\n"
         L"AND (lt_connect_key = 1 OR lt_connect_key IN (SELECT DISTINCT dt_connect_key FROM dbo.qv_dbc_target));"},
        {"OLAP measure group on SQL Server", "SqlServer", 0, 23, 0, 0, 0, true,
         OlapHead
             + L"'OLAP Process' update_name, om_obj_key derived_obj_key\nFROM dbo.qv_obj_object obj_objects\n"
               L"JOIN dbo.qv_olap_mgp ON LOWER(CONVERT(VARCHAR(64), om_source_table)) = LOWER(oo_name)\n;"},
        {"OLAP dimension on DB2", "Db2", 5, 24, 0, 0, 0, false,
         OlapHead
             + L"'OLAP Process' update_name, od_obj_key derived_obj_key\nFROM DWH.qv_obj_object obj_objects\n"
               L"JOIN DWH.qv_olap_dim ON LOWER(TRIM(CHAR(od_source_table))) = LOWER(oo_name)\n"
               L"WHERE 1 = 1\nAND od_obj_key = 5\n;"},
        {"OLAP dimension on Oracle", "Oracle", 0, 24, 0, 0, 0, true,
         OlapHead
             + L"'OLAP Process' update_name, od_obj_key derived_obj_key\nFROM dw.qv_obj_object obj_objects\n"
               L"JOIN dw.qv_olap_dim ON LOWER(od_source_table) = LOWER(oo_name)\n"},
        {"cube, keyed by its own header", "Teradata", 11, 15, 0, 0, 0, true,
         OlapHead
             + L"CAST(NULL AS CHAR) update_name, ct_obj_key derived_obj_key\nFROM dwh.qv_obj_object obj_objects\n"
               L"JOIN dwh.qv_cube_tab ON LOWER(ct_fact_table) = LOWER(oo_name)\n"
               L"WHERE 1 = 1\nAND ct_obj_key = 11\n;"},
        {"source mapping", "Teradata", 9, 69, 0, 0, 0, false, MappingSources + L";"},
    };
}
} // namespace

TEST(TableSourcesTextTest, EveryBranchAsTheRepositoryDatabaseWritesIt)
{
    for (const SourcesCase& c : SourcesCases())
    {
        // Names the failing case in any assertion message, since the loop runs every case inside
        // one test.
        SCOPED_TRACE(c.name);
        // A fresh recorder per case, so the check after GetSourcesOfObject sees only that case's
        // texts.
        auto statement = std::make_shared<RecordingStatement>();
        GetTableSources sources(RepositoryContext(TextsOf(c.variant), TypeOf(c.variant)), statement);
        // BuildSourcesQuery takes the object key before the type, while GetSourcesOfObject below
        // takes the type first. Swapping the two in either call would build a different branch.
        EXPECT_EQ(sources.BuildSourcesQuery(c.objectKey, c.objectType, c.groupKey, c.projectKey, c.connectKey,
                                            c.includeJoinColumns),
                  c.expected);
        sources.GetSourcesOfObject(c.objectType, c.objectKey, c.groupKey, c.projectKey, c.connectKey,
                                   c.includeJoinColumns);
        // Running the query must send the built text exactly once, with nothing before or after
        // it.
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
    }
}

TEST(TableSourcesTextTest, SourcesOfASourceMappingAreSentWithoutTerminator)
{
    auto statement = std::make_shared<RecordingStatement>();
    GetTableSources sources(RepositoryContext(TextsOf("Teradata"), DatabaseTeradata), statement);
    // This path sends the text without the terminator that the case table's type 69 path appends.
    sources.GetSourcesOfSourceMapping(9);
    EXPECT_EQ(statement->texts, std::vector<std::wstring>{MappingSources});
}

TEST(TableSourcesTextTest, RefusalsAndTypesWithoutSources)
{
    auto statement = std::make_shared<RecordingStatement>();
    // The texts are SqlServer's, yet the refusal follows the DatabaseLocal type, so the type alone
    // decides whether a query can be built.
    GetTableSources local(RepositoryContext(TextsOf("SqlServer"), DatabaseLocal), statement);
    EXPECT_EQ(ErrorOf([&] { local.GetSourcesOfObject(99, 0, 0, 0, 0, true); }), "Can't handle DB type Local");

    GetTableSources sources(RepositoryContext(TextsOf("SqlServer"), DatabaseSqlServer), statement);
    // Type 8 refuses connection key -1, while the case table accepts -2 and 1 for the same type.
    EXPECT_EQ(ErrorOf([&] { sources.GetSourcesOfObject(8, 0, 0, 0, -1, true); }),
              "Load table type requires a valid DW connection key");
    // Type 3 with object key 5 is an error, whereas the same type with key 0 below returns an
    // empty result.
    EXPECT_EQ(ErrorOf([&] { sources.GetSourcesOfObject(3, 5, 0, 0, 0, true); }),
              "Object type does not correspond to a table in the MetaData repository");

    // Type 3 with key 0 gives an empty RowSet instead of an error and sends no text.
    RowSet<GetTableSourcesRow> none = sources.GetSourcesOfObject(3, 0, 0, 0, 0, false);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_TRUE(none.IsEnd());
    // Advancing an empty RowSet throws rather than stepping past its end.
    EXPECT_EQ(ErrorOf([&] { ++none.begin(); }), "empty RowSet");
    // Both objects share this statement, so the check covers all four calls above.
    EXPECT_TRUE(statement->texts.empty()) << "nothing runs for a refusal or a type without sources";
}

namespace
{
// A requires-expression is false, not a compile error, when the call inside is ill-formed, so
// static_assert can prove that a call does not compile.
template <typename Text>
constexpr bool Surroundable = requires(const Text& text)
{
    SurroundWith(text, L"'");
};

// The same test for BuildKeyTextSourcesBranch with std::wstring arguments. It is false when the
// member cannot be called from outside the class with them.
template <typename Sources>
constexpr bool TakesFragments = requires(Sources& sources, const std::wstring& text)
{
    sources.BuildKeyTextSourcesBranch(text, L"om", L"qv_olap_mgp", L"om_source_table", text);
};
} // namespace

// A caller's text cannot be put between quotes unescaped, and no caller can hand the class an SQL fragment.
static_assert(!Surroundable<std::wstring>);
// wchar_t[5] is the type of a four-character wide literal such as L"it's", the kind passed in the
// test below.
static_assert(Surroundable<wchar_t[5]>);
static_assert(!TakesFragments<GetTableSources>);

TEST(TableSourcesTextTest, SurroundWithWritesAFixedTextAsItIs)
{
    // The quote inside stays single: for fixed text, SurroundWith only adds the outer marks.
    EXPECT_EQ(SurroundWith(L"it's", L"'"), L"'it's'");
    // Empty text still gets both marks.
    EXPECT_EQ(SurroundWith(L"", L"'"), L"''");
}

/*
 * Checks, for each lineage query class and each database variant, the exact SQL text sent to a
 * recording statement and the names and widths of the columns bound for its rows, and that kinds
 * these classes do not handle are refused with a set message or answered with an empty set before
 * any text is sent. Cases builds a table of runs; On and OnTyped wrap a class so that it is built
 * from the variant's texts and a shared RecordingStatement, called, and its result kept alive
 * behind a type-erased pointer. The first test runs every case and then releases the rows to check
 * that their columns are unbound again. The other two tests reuse one statement across many
 * refused calls, so its empty text list shows that none of them sent anything.
 */
#include "../RecordingStatement.h"
#include "../VariantTables.h"
#include "DaoLib/lineage/ArtificialKeyJoin.h"
#include "DaoLib/lineage/BasicColumnInfo.h"
#include "DaoLib/lineage/CollectAutoAddJoins.h"
#include "DaoLib/lineage/GetColumnsJoin.h"
#include "DaoLib/lineage/GetExternalTableSources.h"
#include "DaoLib/lineage/GetSourceColumnJoin.h"
#include "DaoLib/lineage/GetSourceTableJoin.h"
#include "rdbms/ExceptionBase.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Maps a variant name to its database type; any name not listed, "Oracle" included, falls through
// to DatabaseOracle. Only OnTyped uses it.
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

// The names and widths the statement's columns are bound with.
std::wstring Bindings(const RecordingStatement& statement)
{
    // Each binding adds "name:count " with a trailing space, so every expected bindings string
    // ends in a space; for example, one 64-wide binding for sc_col_name gives "sc_col_name:64 ".
    std::wstring text;
    for (const Rdbms::ColumnBinding& binding : statement.bound)
        text += binding.columnName + L":" + std::to_wstring(binding.itemCount) + L" ";
    return text;
}

// One query run: the class, the arguments and the variant, the single SQL text it must send, and
// the bindings its rows must hold.
struct Case
{
    // Passed to SCOPED_TRACE, so a failure names the case it came from.
    std::string name;
    // Picks the table texts through TextsOf, and for OnTyped also the database type through
    // TypeOf.
    std::string variant;
    // Runs the operation and keeps its rows open, so that their bindings can be read.
    std::function<std::shared_ptr<void>(const std::string& variant, const std::shared_ptr<RecordingStatement>&)> run;
    // The whole text, terminator included; the Oracle texts end without ";" and the other
    // databases' texts end with it.
    std::wstring expected;
    // Empty means the bindings are not compared for this case; the text is still compared.
    std::wstring bindings;
};

// Builds Class from TextsOf(variant) and the statement, calls call on it, and moves the result
// into a shared_ptr of the result's own type, so converting it to shared_ptr<void> still runs that
// type's destructor on release. The object goes out of scope when the lambda returns, while the
// rows it gave stay open.
template <typename Class, typename Call>
auto On(Call call)
{
    return [call](const std::string& variant, const std::shared_ptr<RecordingStatement>& statement) {
        Class object(TextsOf(variant), statement);
        return std::shared_ptr<void>(std::make_shared<decltype(call(object))>(call(object)));
    };
}

// Same as On, for classes built from a RepositoryContext, which also carries the DatabaseType from
// TypeOf; their texts can differ by database in more than the table prefix, as in the UPPER
// expressions of OlapSourceColumn.
template <typename Class, typename Call>
auto OnTyped(Call call)
{
    return [call](const std::string& variant, const std::shared_ptr<RecordingStatement>& statement) {
        Class object(RepositoryContext(TextsOf(variant), TypeOf(variant)), statement);
        return std::shared_ptr<void>(std::make_shared<decltype(call(object))>(call(object)));
    };
}

// Expected text of GetSourceColumnJoin for type 23. Only the schema prefix, the terminator (empty
// on Oracle) and the expression that wraps omm_name differ between databases. The name C's appears
// as 'C''s' because its quote is doubled.
std::wstring OlapSourceColumn(const std::wstring& prefix, const std::wstring& terminator,
                              const std::wstring& comparison)
{
    return L"SELECT om_source_table, omm_source_column, '', -1, '', -1, NULL\nFROM " + prefix + L"qv_olap_mgp\nJOIN "
           + prefix + L"qv_olap_mgp_mea\n  ON om_obj_key = omm_obj_key\nJOIN " + prefix
           + L"qv_obj_object\n  ON om_obj_key = oo_obj_key\nWHERE UPPER(oo_name) = UPPER('C''s')\n  AND " + comparison
           + L" = UPPER('m')\n  AND oo_type_key = 23\nORDER BY omm_order" + terminator;
}

// Counterpart of OlapSourceColumn for type 24, where the wrapped expression is around oda_att_name
// and the rows come from the attribute source table ordered by odas_order.
std::wstring DimensionSourceColumn(const std::wstring& prefix, const std::wstring& terminator,
                                   const std::wstring& comparison)
{
    return L"SELECT odas_table, odas_column, '', -1, '', -1, NULL\nFROM " + prefix + L"qv_olap_dim_att_src\nJOIN "
           + prefix + L"qv_olap_dim_att\n  ON odas_src_key = oda_name_column_key\nJOIN " + prefix
           + L"qv_obj_object\n  ON odas_obj_key = oo_obj_key\nWHERE UPPER(oo_name) = UPPER('d')\n  AND " + comparison
           + L" = UPPER('a')\n  AND oo_type_key = 24\nORDER BY odas_order" + terminator;
}

// Shared head of the load-table source query. Its FROM is left open so that each case appends the
// prefixed table and the rest.
const std::wstring LoadSources =
    L"SELECT DISTINCT lc_src_table ext_name, lt_type load_type, lt_file_path file_path, lt_file_name file_name, "
    L"lt_source_schema source_schema, lt_script_key script_key, oo_name script_name, dc_type con_type, dc_database_id "
    L"db_id, dc_odbc_source odbc_source, dc_name con_name, dc_dblink_id dblink_id, lc_obj_key derived_obj_key\nFROM ";
// Retro head with the same thirteen column aliases as LoadSources. The columns it has no source
// for are typed NULL casts, and script_key is 0.
const std::wstring RetroSources =
    L"SELECT DISTINCT rc_src_table ext_name, CAST(NULL AS CHAR) load_type, CAST(NULL AS CHAR) file_path, CAST(NULL AS "
    L"CHAR) file_name, rt_source_schema source_schema, 0 script_key, CAST(NULL AS CHAR) script_name, dc_type "
    L"con_type, dc_database_id db_id, dc_odbc_source odbc_source, dc_name con_name, dc_dblink_id dblink_id, rc_obj_key "
    L"derived_obj_key\nFROM ";

// Every case the first test runs. Its expected texts show the schema prefix of each variant: dbo.
// for SqlServer, dw. for Oracle, DWH. for Db2 and dwh. for Teradata.
std::vector<Case> Cases()
{
    // In the GetExternalTableSources cases, the first argument 8 adds "lc_obj_key = 8" and the
    // third argument follows "<>" in the connect-key condition. The two Oracle calls with a first
    // argument of 0 have no key condition and no "<> ''" test. Types 21 and 22 both read retro
    // tables, and type 8 reads load tables.
    return {
        {"auto-add joins", "SqlServer", On<CollectAutoAddJoins>([](auto& o) { return o.Get(3, 0); }),
         L"SELECT obj_objects.oo_obj_key obj_key, obj_objects.oo_type_key obj_type, obj_objects.oo_name obj_name, "
         L"gen_spec, update_objects.oo_name update_name FROM dbo.qv_obj_object obj_objects JOIN (\n"
         L"SELECT st_obj_key AS xkey, st_update_key update_key, st_gen_spec AS gen_spec FROM dbo.qv_stage_tab \n"
         L"UNION ALL \n"
         L"SELECT at_obj_key AS xkey, at_update_key update_key, at_gen_spec AS gen_spec FROM dbo.qv_agg_tab \n"
         L"UNION ALL \n"
         L"SELECT dt_obj_key AS xkey, dt_update_key update_key, dt_gen_spec AS gen_spec FROM dbo.qv_dim_tab \n"
         L"UNION ALL \n"
         L"SELECT ft_obj_key AS xkey, ft_update_key update_key, ft_gen_spec AS gen_spec FROM dbo.qv_fact_tab \n"
         L"UNION ALL \n"
         L"SELECT nt_obj_key AS xkey, nt_update_key update_key, nt_gen_spec AS gen_spec FROM dbo.qv_normal_tab \n"
         L"UNION ALL \n"
         L"SELECT ot_obj_key AS xkey, ot_update_key update_key, ot_gen_spec AS gen_spec FROM dbo.qv_ods_tab \n"
         L"UNION ALL \n"
         L"SELECT vt_obj_key AS xkey, vt_update_key update_key, vt_gen_spec AS gen_spec FROM dbo.qv_view_tab \n"
         L") pair ON obj_objects.oo_obj_key = xkey \n"
         L"LEFT JOIN dbo.qv_obj_pro_map ON obj_objects.oo_obj_key = opm_obj_key \n"
         L"LEFT JOIN dbo.qv_pro_gro_map ON opm_project_key = pgm_project_key\n"
         L"LEFT JOIN dbo.qv_obj_object update_objects ON update_objects.oo_obj_key = update_key\n"
         L"WHERE (gen_spec LIKE '%autoadd%' OR gen_spec LIKE '%auto\\_add%' ESCAPE '\\')\n"
         L"AND (pgm_group_key = 3 OR 3 = 0)\nAND (opm_project_key = 0 OR 0 = 0);",
         L"obj_key:1 obj_type:1 obj_name:64 gen_spec:4000 update_name:64 "},
        {"external sources of a load table", "SqlServer",
         OnTyped<GetExternalTableSources>([](auto& o) { return o.Get(8, 8, 1); }),
         LoadSources
             + L"dbo.qv_load_tab\nJOIN dbo.qv_load_col ON lc_obj_key = lt_obj_key\nLEFT JOIN dbo.qv_dbc_connect ON "
               L"dc_obj_key = lt_connect_key\nLEFT JOIN dbo.qv_obj_object ON lt_script_key = oo_obj_key\nWHERE "
               L"lc_obj_key = 8\nAND lc_src_table IS NOT NULL AND lc_src_table <> ''\nAND lt_connect_key <>1\n"
               L"AND NOT EXISTS (SELECT 1 FROM dbo.qv_dbc_target WHERE dt_connect_key = lt_connect_key);",
         L"ext_name:4000 load_type:1 file_path:1024 file_name:256 source_schema:64 script_key:1 script_name:64 "
         L"con_type:1 db_id:1024 odbc_source:64 con_name:64 dblink_id:1024 derived_obj_key:1 "},
        {"external sources of every load table on Oracle", "Oracle",
         OnTyped<GetExternalTableSources>([](auto& o) { return o.Get(0, 8, -1); }),
         LoadSources
             + L"dw.qv_load_tab\nJOIN dw.qv_load_col ON lc_obj_key = lt_obj_key\nLEFT JOIN dw.qv_dbc_connect ON "
               L"dc_obj_key = lt_connect_key\nLEFT JOIN dw.qv_obj_object ON lt_script_key = oo_obj_key\nWHERE "
               L"lc_src_table IS NOT NULL\nAND lt_connect_key <>-1\n"
               L"AND NOT EXISTS (SELECT 1 FROM dw.qv_dbc_target WHERE dt_connect_key = lt_connect_key)",
         L""},
        {"external sources of a retro table (22)", "Db2",
         OnTyped<GetExternalTableSources>([](auto& o) { return o.Get(5, 22, 1); }),
         RetroSources
             + L"DWH.qv_retro_tab\nJOIN DWH.qv_retro_col ON rc_obj_key = rt_obj_key\nLEFT JOIN DWH.qv_dbc_connect ON "
               L"dc_obj_key = rt_source_connect_key\nWHERE rc_obj_key = 5\nAND rc_src_table IS NOT NULL AND "
               L"rc_src_table <> ''\nAND rt_source_connect_key <>1\nAND NOT EXISTS (SELECT 1 FROM DWH.qv_dbc_target "
               L"WHERE dt_connect_key = rt_source_connect_key);",
         L""},
        {"external sources of every retro table (21) on Oracle", "Oracle",
         OnTyped<GetExternalTableSources>([](auto& o) { return o.Get(0, 21, 2); }),
         RetroSources
             + L"dw.qv_retro_tab\nJOIN dw.qv_retro_col ON rc_obj_key = rt_obj_key\nLEFT JOIN dw.qv_dbc_connect ON "
               L"dc_obj_key = rt_source_connect_key\nWHERE rc_src_table IS NOT NULL\nAND rt_source_connect_key <>2\n"
               L"AND NOT EXISTS (SELECT 1 FROM dw.qv_dbc_target WHERE dt_connect_key = rt_source_connect_key)",
         L""},
        {"columns of a load table", "SqlServer", On<BasicColumnInfo>([](auto& o) { return o.GetColumns(42, 8); }),
         L"SELECT lc_col_name, lc_data_type\nFROM dbo.qv_load_col\nWHERE lc_obj_key = 42\nORDER BY lc_order;",
         L"lc_col_name:64 lc_data_type:256 "},
        {"measures of an OLAP cube", "Oracle", On<BasicColumnInfo>([](auto& o) { return o.GetColumns(-3, 23); }),
         L"SELECT omm_name, omm_data_type\nFROM dw.qv_olap_mgp_mea\nWHERE omm_obj_key = -3\nORDER BY omm_order",
         L"omm_name:4000 omm_data_type:24 "},
        {"attributes of an OLAP dimension", "Db2", On<BasicColumnInfo>([](auto& o) { return o.GetColumns(1, 24); }),
         L"SELECT oda_att_name, oda_type\nFROM DWH.qv_olap_dim_att\nWHERE oda_obj_key = 1\nORDER BY oda_order;",
         L"oda_att_name:64 oda_type:4000 "},
        {"columns of a source mapping", "Teradata", On<BasicColumnInfo>([](auto& o) { return o.GetColumns(7, 69); }),
         L"SELECT smc_col_name, smc_data_type\nFROM dwh.qv_source_mapping_col\nWHERE smc_obj_key = 7\n"
         L"ORDER BY smc_order;",
         L"smc_col_name:64 smc_data_type:256 "},
        {"artificial key of a dimension", "Db2", On<ArtificialKeyJoin>([](auto& o) { return o.Get(6, 9); }),
         L"SELECT dc_col_name, dc_data_type, dt_artificial_seq\n  FROM DWH.qv_dim_tab,\n       DWH.qv_dim_col\n"
         L" WHERE dt_obj_key = 9\n   AND dt_obj_key = dc_obj_key\n   AND dc_artificial_key_ind = 'Y'\n;",
         L"dc_col_name:64 dc_data_type:256 dt_artificial_seq:4000 "},
        {"artificial key of a normalised table", "Oracle", On<ArtificialKeyJoin>([](auto& o) { return o.Get(30, -9); }),
         L"SELECT nc_col_name, nc_data_type, nt_artificial_seq\n  FROM dw.qv_normal_tab,\n       dw.qv_normal_col\n"
         L" WHERE nt_obj_key = -9\n   AND nt_obj_key = nc_obj_key\n   AND nc_artificial_key_ind = 'Y'\n",
         L""},
        {"column names of a stage table", "SqlServer", On<GetColumnsJoin>([](auto& o) { return o.Get(7, L"o'stage"); }),
         L"SELECT sc_col_name\nFROM dbo.qv_stage_col\nJOIN dbo.qv_stage_tab\n  ON sc_obj_key = st_obj_key\n"
         L"WHERE UPPER(st_table_name) = UPPER('o''stage')\nORDER BY sc_order;",
         L"sc_col_name:64 "},
        {"measure names of an OLAP cube, of that type only", "SqlServer",
         On<GetColumnsJoin>([](auto& o) { return o.Get(23, L"cube"); }),
         L"SELECT omm_name\nFROM dbo.qv_olap_mgp_mea\nJOIN dbo.qv_obj_object\n  ON omm_obj_key = oo_obj_key\n"
         L"WHERE UPPER(oo_name) = UPPER('cube')\n  AND oo_type_key = 23\nORDER BY omm_order;",
         L"_col_name:64 "},
        {"attribute names of an OLAP dimension, of that type only", "Oracle",
         On<GetColumnsJoin>([](auto& o) { return o.Get(24, L"dim"); }),
         L"SELECT oda_att_name\nFROM dw.qv_olap_dim_att\nJOIN dw.qv_obj_object\n  ON oda_obj_key = oo_obj_key\n"
         L"WHERE UPPER(oo_name) = UPPER('dim')\n  AND oo_type_key = 24\nORDER BY oda_order",
         L""},
        {"source columns of a source mapping in column order", "Teradata",
         On<GetColumnsJoin>([](auto& o) { return o.Get(69, L"map"); }),
         L"SELECT smc_src_column\nFROM dwh.qv_source_mapping_col\nJOIN dwh.qv_source_mapping_tab\n"
         L"  ON smc_source_mapping_key = smt_source_mapping_key\nWHERE UPPER(smt_table_name) = UPPER('map')\n"
         L"ORDER BY smt_source_mapping_key, smc_parent_col_key;",
         L"smc_col_name:64 "},
        {"source of a stage column", "SqlServer",
         OnTyped<GetSourceColumnJoin>([](auto& o) { return o.Get(7, L"o'st", L"c'ol"); }),
         L"SELECT sc_src_table, sc_src_column, sc_transform_code, -1, smt_table_name, oo_type_key, NULL\n"
         L"FROM dbo.qv_obj_object\nJOIN dbo.qv_stage_tab ON oo_obj_key = st_obj_key\n"
         L"JOIN dbo.qv_stage_col ON st_obj_key = sc_obj_key\n"
         L"LEFT OUTER JOIN dbo.qv_source_mapping_tab ON sc_obj_key = smt_parent_obj_key\n"
         L"WHERE UPPER(st_table_name) = UPPER('o''st')\n  AND UPPER(sc_col_name) = UPPER('c''ol')\nORDER BY sc_order;",
         L"sc_src_table:64 sc_src_column:64 sc_transform_code:4000 sc_connect_key:1 smt_table_name:64 oo_type_key:1 "
         L"lt_type:1 "},
        {"source of a load column", "Oracle",
         OnTyped<GetSourceColumnJoin>([](auto& o) { return o.Get(8, L"t", L"c"); }),
         L"SELECT lc_src_table, lc_src_column, lc_transform_code, lt_connect_key, '', -1, lt_type\n"
         L"FROM dw.qv_load_col\nJOIN dw.qv_load_tab\n  ON lt_obj_key = lc_obj_key\n"
         L"WHERE UPPER(lt_table_name) = UPPER('t')\n  AND UPPER(lc_col_name) = UPPER('c')\nORDER BY lc_order",
         L""},
        {"source of a measure on SQL Server", "SqlServer",
         OnTyped<GetSourceColumnJoin>([](auto& o) { return o.Get(23, L"C's", L"m"); }),
         OlapSourceColumn(L"dbo.", L";", L"UPPER(CAST(omm_name AS VARCHAR(4000)))"),
         L"_src_table:64 _src_column:64 _transform_code:4000 _connect_key:1 smt_table_name:64 oo_type_key:1 "
         L"lt_type:1 "},
        {"source of a measure on DB2", "Db2",
         OnTyped<GetSourceColumnJoin>([](auto& o) { return o.Get(23, L"C's", L"m"); }),
         OlapSourceColumn(L"DWH.", L";", L"UPPER(CHAR(omm_name))"), L""},
        {"source of a measure on Teradata", "Teradata",
         OnTyped<GetSourceColumnJoin>([](auto& o) { return o.Get(23, L"C's", L"m"); }),
         OlapSourceColumn(L"dwh.", L";", L"UPPER(omm_name)"), L""},
        {"source of a measure on Oracle", "Oracle",
         OnTyped<GetSourceColumnJoin>([](auto& o) { return o.Get(23, L"C's", L"m"); }),
         OlapSourceColumn(L"dw.", L"", L"UPPER(omm_name)"), L""},
        {"source of an attribute on SQL Server", "SqlServer",
         OnTyped<GetSourceColumnJoin>([](auto& o) { return o.Get(24, L"d", L"a"); }),
         DimensionSourceColumn(L"dbo.", L";", L"UPPER(CAST(oda_att_name AS VARCHAR(4000)))"), L""},
        {"source of an attribute on DB2", "Db2",
         OnTyped<GetSourceColumnJoin>([](auto& o) { return o.Get(24, L"d", L"a"); }),
         DimensionSourceColumn(L"DWH.", L";", L"UPPER(CHAR(oda_att_name))"), L""},
        {"source of an attribute on Teradata", "Teradata",
         OnTyped<GetSourceColumnJoin>([](auto& o) { return o.Get(24, L"d", L"a"); }),
         DimensionSourceColumn(L"dwh.", L";", L"UPPER(oda_att_name)"), L""},
        {"source of an attribute on Oracle", "Oracle",
         OnTyped<GetSourceColumnJoin>([](auto& o) { return o.Get(24, L"d", L"a"); }),
         DimensionSourceColumn(L"dw.", L"", L"UPPER(oda_att_name)"), L""},
        {"source of a source mapping column in column order", "SqlServer",
         OnTyped<GetSourceColumnJoin>([](auto& o) { return o.Get(69, L"t", L"c"); }),
         L"SELECT smc_src_table, smc_src_column, smc_transform_code, -1, '', -1, NULL\n"
         L"FROM dbo.qv_source_mapping_tab\nJOIN dbo.qv_source_mapping_col\n"
         L"  ON smc_source_mapping_key = smt_source_mapping_key\nWHERE UPPER(smt_table_name) = UPPER('t')\n"
         L"  AND UPPER(smc_src_column) = UPPER('c')\nORDER BY smt_source_mapping_key, smc_parent_col_key;",
         L"smc_src_table:64 smc_src_column:64 smc_transform_code:4000 smc_connect_key:1 smt_table_name:64 "
         L"oo_type_key:1 lt_type:1 "},
        {"source tables of a dimension", "SqlServer", On<GetSourceTableJoin>([](auto& o) { return o.Get(9, 6); }),
         L"SELECT oo_obj_key, oo_type_key\nFROM dbo.qv_obj_object\nJOIN dbo.qv_dim_col ON UPPER(oo_name) = "
         L"UPPER(dc_src_table)\nWHERE dc_obj_key = 9;",
         L"oo_obj_key:1 oo_type_key:1 "},
        {"source tables of an export table on Oracle", "Oracle",
         On<GetSourceTableJoin>([](auto& o) { return o.Get(-9, 13); }),
         L"SELECT oo_obj_key, oo_type_key\nFROM dw.qv_obj_object\nJOIN dw.qv_export_col ON UPPER(oo_name) = "
         L"UPPER(ec_src_table)\nWHERE ec_obj_key = -9",
         L""},
    };
}
} // namespace

// Runs each case from Cases on a fresh statement and checks the one text it sent, the column
// bindings while its rows are open, and that releasing those rows unbinds them.
TEST(ColumnQueriesTextTest, EveryBranchWithItsBindings)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.name);
        // A new statement per case, so texts holds only this case's text and bound holds only this
        // case's bindings.
        auto statement = std::make_shared<RecordingStatement>();
        // One row, so that the set stands on it with its columns bound.
        statement->rows = {1};
        // The returned pointer keeps the row set alive, so its column bindings can still be read
        // after the query object itself has been destroyed.
        std::shared_ptr<void> rows = c.run(c.variant, statement);
        // Exactly one text is expected: each operation sends a single statement, and a second one,
        // or none at all, fails here.
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
        if (!c.bindings.empty())
        {
            EXPECT_EQ(Bindings(*statement), c.bindings);
        }
        // Dropping the last owner destroys the row set; the check after it needs this to happen
        // before it reads bound.
        rows.reset();
        EXPECT_TRUE(statement->bound.empty()) << "released rows unbind their columns";
    }
}

// Each refused kind must fail with its class's own message before it prepares anything. Every
// class shares one statement so that the final check covers all of them.
TEST(ColumnQueriesTextTest, KindsWithoutColumnsAreRefusedBeforeAnythingRuns)
{
    auto statement = std::make_shared<RecordingStatement>();
    // GetColumns refuses types 1, 3, 10 and 0 with the same message, whatever the key.
    BasicColumnInfo columns(TextsOf("SqlServer"), statement);
    for (const std::int32_t type : {1, 3, 10, 0})
        EXPECT_EQ(ErrorOf([&] { columns.GetColumns(1, type); }),
                  "Object type does not correspond to a table in the MetaData repository");

    // The message of GetColumnsJoin carries a "ReturnCode = 100" prefix and ends with the refused
    // type in parentheses, negative types included.
    GetColumnsJoin names(TextsOf("SqlServer"), statement);
    EXPECT_EQ(ErrorOf([&] { names.Get(1, L"x"); }),
              "ReturnCode = 100, Message = Cannot fetch columns for unknown object type. (1)");
    EXPECT_EQ(ErrorOf([&] { names.Get(-5, L"x"); }),
              "ReturnCode = 100, Message = Cannot fetch columns for unknown object type. (-5)");
    // The thrown object is an Rdbms::ExceptionBase, which is what lets callers catch it by that
    // base type.
    EXPECT_THROW(names.Get(1, L"x"), Rdbms::ExceptionBase);

    // Two kinds of refusal differ only in wording: types 3 and 33 are "invalid in this context",
    // while 0, 34 and -1 are "unknown". The table and column names appear in the message as given,
    // with single quotes, not doubled as they are in SQL.
    GetSourceColumnJoin sourceColumn(RepositoryContext(TextsOf("SqlServer"), DatabaseSqlServer), statement);
    for (const std::int32_t type : {3, 33})
        EXPECT_EQ(ErrorOf([&] { sourceColumn.Get(type, L"o'st", L"c'ol"); }),
                  "Cannot handle Source Table \"o'st\" for Source Column \"c'ol\" because its type is invalid in this "
                  "context. ("
                      + std::to_string(type) + ")");
    for (const std::int32_t type : {0, 34, -1})
        EXPECT_EQ(ErrorOf([&] { sourceColumn.Get(type, L"t", L"c"); }),
                  "Cannot handle Source Table \"t\" for Source Column \"c\" because its type is unknown. ("
                      + std::to_string(type) + ")");

    // The message names an empty source table, since Get here takes only a key and a type. Types
    // 8, 23, 24 and 69 are "invalid in this context" and 70 is "unknown".
    GetSourceTableJoin sourceTable(TextsOf("SqlServer"), statement);
    for (const std::int32_t type : {8, 23, 24, 69})
        EXPECT_EQ(ErrorOf([&] { sourceTable.Get(1, type); }),
                  "Cannot find Source Table \"\" because given type is invalid in this context. ("
                      + std::to_string(type) + ")");
    EXPECT_EQ(ErrorOf([&] { sourceTable.Get(1, 70); }),
              "Cannot find Source Table \"\" because given type is unknown. (70)");

    // Type 7 is refused by GetExternalTableSources, which in Cases accepts 8, 21 and 22.
    GetExternalTableSources external(RepositoryContext(TextsOf("SqlServer"), DatabaseSqlServer), statement);
    EXPECT_EQ(ErrorOf([&] { external.Get(1, 7, 1); }), "Invalid object type");
    // No text reached the shared statement, so every refusal above happened before a statement was
    // prepared.
    EXPECT_TRUE(statement->texts.empty());
}

// Unlike the refusals above, ArtificialKeyJoin answers the listed kinds with a set that is both
// empty and already at its end, and it sends no text. In Cases, only types 6 and 30 produce a
// query.
TEST(ColumnQueriesTextTest, KindsWithoutAnArtificialKeyGiveAnEmptySetAndRunNothing)
{
    auto statement = std::make_shared<RecordingStatement>();
    ArtificialKeyJoin keys(TextsOf("SqlServer"), statement);
    for (const std::int32_t type : {7, 8, 9, 13, 20, 21, 22, 69, 0, -1})
    {
        RowSet<ArtificialKeyJoinRow> rows = keys.Get(type, 1);
        EXPECT_TRUE(rows.IsEmpty());
        EXPECT_TRUE(rows.IsEnd());
    }
    EXPECT_TRUE(statement->texts.empty());
}

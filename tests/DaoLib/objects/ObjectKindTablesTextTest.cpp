/*
 * Checks, without a database, the SQL text of the per-kind column and table DAOs, using CheckTexts
 * from TextCases.h and a RecordingStatement. The object type picks the table and its column
 * prefix: 8 gives qv_load_col with lc and qv_load_tab with lt, 6 and 12 give qv_dim_tab with dt,
 * and 69 gives qv_source_mapping_tab with smt. Row classes build their column lists from the
 * prefix and put CAST(NULL AS CHAR) or 0 where a kind lacks a column; the tests check that this
 * happens only for exact prefixes. An unknown type throws before any text is sent.
 */
#include "DaoLib/objects/ObjColumnsTableDb2.h"
#include "DaoLib/objects/ObjColumnsTableOracle.h"
#include "DaoLib/objects/ObjColumnsTableSqlServer.h"
#include "DaoLib/objects/ObjColumnsTableTeradata.h"
#include "DaoLib/objects/ObjTableTable.h"
#include "TextCases.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quorvelant::Dao;

namespace
{
// Docs(L"lc") yields "lc_doc_1, lc_doc_2, ..., lc_doc_16, " with a trailing separator, so the next
// column name can follow directly.
std::wstring Docs(const std::wstring& prefix)
{
    std::wstring docs;
    for (int i = 1; i <= 16; ++i)
        docs += prefix + L"_doc_" + std::to_wstring(i) + L", ";
    return docs;
}

// The load column table lacks the join flag, key type and pre-join source.
const std::wstring LoadColumns =
    L"lc_obj_key, oo_type_key, lc_col_key, oo_name, lc_col_name, lc_display_name, lc_data_type, lc_nulls_flag, "
    L"lc_numeric_flag, lc_additive_flag, lc_attribute_flag, lc_format, lc_src_table, lc_src_column, "
    L"lc_src_strategy, lc_order, lc_attributes, lc_transform_type, lc_transform_model, lc_transform_code, "
    + Docs(L"lc")
    + L"lc_primary_index_ind, lc_default_value, lc_case_flag, lc_title, lc_compress_flag, lc_compress_value, "
      L"lc_comments, lc_update_flag, lc_display_type, CAST(NULL AS CHAR), CAST(NULL AS CHAR), CAST(NULL AS CHAR), "
      L"lc_ind_1";

// Binding column names in binding order, so the tests can check positions.
std::vector<std::wstring> Names(const std::vector<Quorvelant::Rdbms::ColumnBinding>& bindings)
{
    std::vector<std::wstring> names;
    for (const auto& binding : bindings)
        names.push_back(binding.columnName);
    return names;
}
} // namespace

TEST(ObjectKindTablesTextTest, ColumnQueriesNameTheKindsTableAndPrefix)
{
    // Load columns come from an implicit join of qv_load_col and qv_obj_object; each case supplies
    // its own conditions after WHERE.
    const std::wstring select = L"SELECT " + LoadColumns + L" FROM dwh.qv_load_col, dwh.qv_obj_object WHERE ";
    // Key 0 drops the key condition in GetByObjKey and false drops ORDER BY lc_order, but
    // GetByObjKeyAndColumnName keeps lc_obj_key = 0. GetBySourceTableAndColumn ignores case on
    // source names and excludes the given key with NOT IN.
    CheckTexts<ObjColumnsTableTeradata, IObjColumnsTable>({
        {"GetByObjKey",
         [](IObjColumnsTable& t) { t.GetByObjKey(5, 8, true); },
         {select + L"lc_obj_key = 5 AND lc_obj_key = oo_obj_key ORDER BY lc_order;"}},
        {"GetByObjKey of every object, unordered",
         [](IObjColumnsTable& t) { t.GetByObjKey(0, 8, false); },
         {select + L"lc_obj_key = oo_obj_key;"}},
        {"GetByObjKeyAndColumnName keeps the key condition for 0",
         [](IObjColumnsTable& t) { t.GetByObjKeyAndColumnName(0, L"it's", 8); },
         {select + L"lc_obj_key = 0 AND lc_obj_key = oo_obj_key AND UPPER(lc_col_name) = UPPER('it''s');"}},
        {"GetBySourceTableAndColumn",
         [](IObjColumnsTable& t) { t.GetBySourceTableAndColumn(0, L"o'src", L"c", 8); },
         {select
          + L"UPPER(lc_src_table) = UPPER('o''src') AND UPPER(lc_src_column) = UPPER('c') AND lc_obj_key = "
            L"oo_obj_key AND lc_obj_key NOT IN (0);"}},
    });
}

TEST(ObjectKindTablesTextTest, ColumnRowSubstitutesOnlyForTheExactPrefixes)
{
    // Entries 46 to 48: join flag, key type, pre-join source.
    const auto tail = [](const std::wstring& prefix) {
        ObjColumnsTableRow row;
        // The row builds its bindings from whatever prefix it is given.
        const auto names = Names(row.GetColumnBindings(prefix));
        EXPECT_EQ(names.size(), 49U);
        return std::vector<std::wstring>(names.begin() + 45, names.begin() + 48);
    };
    const std::wstring null = L"CAST(NULL AS CHAR)";
    // Only the exact lower-case prefixes substitute: lc lacks all three columns, ec keeps its
    // pre-join source, and dc has all three, while LC is treated like any other prefix and gets
    // named columns.
    EXPECT_EQ(tail(L"lc"), (std::vector<std::wstring>{null, null, null}));
    EXPECT_EQ(tail(L"ec"), (std::vector<std::wstring>{null, null, L"ec_pre_join_source"}));
    EXPECT_EQ(tail(L"dc"), (std::vector<std::wstring>{L"dc_join_flag", L"dc_key_type", L"dc_pre_join_source"}));
    EXPECT_EQ(tail(L"LC"), (std::vector<std::wstring>{L"LC_join_flag", L"LC_key_type", L"LC_pre_join_source"}));
}

TEST(ObjectKindTablesTextTest, ColumnInsertReadsBackTheKeyOfThisInsertOnEachDatabase)
{
    // The closing parenthesis is part of values, so each dialect appends only its terminator or
    // the rest of its statement; quotes are doubled, so c'1 becomes 'c''1'.
    const std::wstring values = L"5, 'Owner''s key', 'Owner''s', 'integer', 'src', 'c''1', 3)";
    const std::wstring columns =
        L"(lc_obj_key, lc_col_name, lc_display_name, lc_data_type, lc_src_table, lc_src_column, lc_order)";
    const std::wstring keyColumns =
        L"(lc_col_key, lc_obj_key, lc_col_name, lc_display_name, lc_data_type, lc_src_table, lc_src_column, "
        L"lc_order)";
    struct Case
    {
        std::string variant;
        std::vector<std::wstring> expected;
    };
    // The texts mirror the object table's inserts: SQL Server uses OUTPUT into a table variable
    // and Db2 uses FINAL TABLE. Teradata uses a locked transaction that reads the key back by
    // object key and upper-cased column name. Oracle uses the table's sequence, here ending in ';'
    // because every table is given that terminator.
    for (const Case& c : std::vector<Case>{
             {"SqlServer",
              {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dwh.qv_load_col " + columns
               + L" OUTPUT INSERTED.lc_col_key INTO @keys VALUES (" + values
               + L";\nSET NOCOUNT OFF;\nSELECT k FROM @keys;"}},
             {"Db2",
              {L"SELECT lc_col_key FROM FINAL TABLE (INSERT INTO dwh.qv_load_col " + columns + L" VALUES (" + values
               + L");"}},
             {"Teradata",
              {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_load_col FOR WRITE;",
               L"INSERT INTO dwh.qv_load_col " + keyColumns + L" VALUES (NULL, " + values + L";",
               L"SELECT lc_col_key FROM dwh.qv_load_col WHERE lc_obj_key = 5 AND UPPER(lc_col_name) = UPPER('Owner''s "
               L"key');",
               L"END TRANSACTION;"}},
             {"Oracle",
              {L"INSERT INTO dwh.qv_load_col " + keyColumns + L" VALUES (dwh.qv_load_col_seq.nextval, " + values + L";",
               L"SELECT dwh.qv_load_col_seq.currval FROM dual;"}},
         })
    {
        SCOPED_TRACE(c.variant);
        auto statement = std::make_shared<RecordingStatement>();
        std::shared_ptr<IObjColumnsTable> table;
        // Every dialect gets the same prefix and terminator, so only the generated structure
        // differs.
        if (c.variant == "SqlServer")
            table = std::make_shared<ObjColumnsTableSqlServer>(std::pair<std::wstring, std::wstring>{L"dwh.", L";"},
                                                               statement);
        else if (c.variant == "Db2")
            table =
                std::make_shared<ObjColumnsTableDb2>(std::pair<std::wstring, std::wstring>{L"dwh.", L";"}, statement);
        else if (c.variant == "Teradata")
            table = std::make_shared<ObjColumnsTableTeradata>(std::pair<std::wstring, std::wstring>{L"dwh.", L";"},
                                                              statement);
        else
            table = std::make_shared<ObjColumnsTableOracle>(std::pair<std::wstring, std::wstring>{L"dwh.", L";"},
                                                            statement);
        // 41 answers the first Insert's key query, which must return it unchanged; the bindings
        // list must be empty after both calls.
        statement->rows = {41};
        EXPECT_EQ(table->Insert(8, 5, L"Owner's key", L"Owner's", L"integer", L"src", L"c'1", 3), 41);
        EXPECT_EQ(statement->texts, c.expected);
        EXPECT_EQ(table->Insert(8, 5, L"n", L"", L"", L"", L"", 0), -1) << "no key, no row";
        EXPECT_TRUE(statement->bound.empty());
    }
}

TEST(ObjectKindTablesTextTest, KindComesOnlyFromTheObjectType)
{
    auto statement = std::make_shared<RecordingStatement>();
    ObjColumnsTableTeradata columns({L"dwh.", L";"}, statement);
    ObjTableTable tables({L"dwh.", L";"}, statement);
    // 4 and 99 are not column kinds and 3 is not a table kind; each call throws naming the lookup
    // that failed.
    EXPECT_EQ(ErrorOf([&] { columns.GetByObjKey(1, 4, true); }),
              "Unknown object type in GetMetaColTableNameAndColumnPrefix()");
    EXPECT_EQ(ErrorOf([&] { columns.Insert(99, 1, L"c", L"", L"", L"", L"", 1); }),
              "Unknown object type in GetMetaColTableNameAndColumnPrefix()");
    EXPECT_EQ(ErrorOf([&] { tables.GetByTableName(L"t", 3); }),
              "Unknown object type in GetMetaTabTableNameAndColumnPrefix()");
    EXPECT_EQ(ErrorOf([&] { tables.UpdateBuildKeyUpdateKey(1, 3, 1, 2); }),
              "Unknown object type in GetMetaTabTableNameAndColumnPrefix()");
    // No text was recorded, so the type check comes before any statement is built.
    EXPECT_TRUE(statement->texts.empty());
}

TEST(ObjectKindTablesTextTest, TableTableStatements)
{
    // Source mapping tables lack display name, schema, active flag, author, type indicator and
    // comments, each read as CAST(NULL AS CHAR).
    const std::wstring sourceMappingColumns =
        L"smt_obj_key, smt_table_name, CAST(NULL AS CHAR), smt_short_name, CAST(NULL AS CHAR), smt_description, "
        L"CAST(NULL AS CHAR), smt_build_key, smt_update_key, CAST(NULL AS CHAR), CAST(NULL AS CHAR), smt_gen_spec, "
        L"smt_attributes, "
        + Docs(L"smt") + L"smt_where, CAST(NULL AS CHAR)";
    // The load table reads 0 for the build and update keys, and NULL for display name, type
    // indicator, gen spec and where.
    const std::wstring loadColumns =
        L"lt_obj_key, lt_table_name, CAST(NULL AS CHAR), lt_short_name, lt_schema, lt_description, lt_active, 0, 0, "
        L"lt_author, CAST(NULL AS CHAR), CAST(NULL AS CHAR), lt_attributes, "
        + Docs(L"lt") + L"CAST(NULL AS CHAR), lt_comments";
    // The dimension table has every column under its own name.
    const std::wstring dimensionColumns =
        L"dt_obj_key, dt_table_name, dt_display_name, dt_short_name, dt_schema, dt_description, dt_active, "
        L"dt_build_key, dt_update_key, dt_author, dt_type_ind, dt_gen_spec, dt_attributes, "
        + Docs(L"dt") + L"dt_where, dt_comments";
    // Each SET assignment ends in "\n" and the next one starts with ", "; a nullopt key is left
    // out, and when both keys are nullopt no text is sent at all. Types 6 and 12 both address
    // qv_dim_tab.
    CheckTexts<ObjTableTable, IObjTableTable>({
        {"GetScriptKeyProcedureKeyByObjKey",
         [](IObjTableTable& t) { t.GetScriptKeyProcedureKeyByObjKey(7, 8); },
         {L"SELECT lt_obj_key, lt_script_key, lt_procedure_key FROM dwh.qv_load_tab WHERE lt_obj_key = 7;"}},
        {"GetBuildKeyUpdateKeyByObjKey",
         [](IObjTableTable& t) { t.GetBuildKeyUpdateKeyByObjKey(7, 6); },
         {L"SELECT dt_obj_key, dt_build_key, dt_update_key FROM dwh.qv_dim_tab WHERE dt_obj_key = 7;"}},
        {"GetBuildKeyUpdateKeyGetKeyByObjKey",
         [](IObjTableTable& t) { t.GetBuildKeyUpdateKeyGetKeyByObjKey(7, 12); },
         {L"SELECT dt_obj_key, dt_build_key, dt_update_key, dt_get_key FROM dwh.qv_dim_tab WHERE dt_obj_key = 7;"}},
        {"GetByObjKey of a source mapping",
         [](IObjTableTable& t) { t.GetByObjKey(7, 69); },
         {L"SELECT " + sourceMappingColumns + L" FROM dwh.qv_source_mapping_tab WHERE smt_obj_key = 7;"}},
        {"GetByObjKey of a load table",
         [](IObjTableTable& t) { t.GetByObjKey(7, 8); },
         {L"SELECT " + loadColumns + L" FROM dwh.qv_load_tab WHERE lt_obj_key = 7;"}},
        {"GetByTableName doubles quotes",
         [](IObjTableTable& t) { t.GetByTableName(L"o'x", 6); },
         {L"SELECT " + dimensionColumns + L" FROM dwh.qv_dim_tab WHERE UPPER(dt_table_name) = UPPER('o''x');"}},
        {"UpdateScriptKeyProcedureKey",
         [](IObjTableTable& t) { t.UpdateScriptKeyProcedureKey(7, 8, 1, -2); },
         {L"UPDATE dwh.qv_load_tab SET lt_script_key = 1\n, lt_procedure_key = -2\n WHERE lt_obj_key = 7;"}},
        {"UpdateBuildKeyUpdateKey with the update key only",
         [](IObjTableTable& t) { t.UpdateBuildKeyUpdateKey(7, 6, std::nullopt, 4); },
         {L"UPDATE dwh.qv_dim_tab SET dt_update_key = 4\n WHERE dt_obj_key = 7;"}},
        {"UpdateBuildKeyUpdateKey with nothing",
         [](IObjTableTable& t) { t.UpdateBuildKeyUpdateKey(7, 6, std::nullopt, std::nullopt); },
         {}},
        {"UpdateBuildKeyUpdateKeyGetKey",
         [](IObjTableTable& t) { t.UpdateBuildKeyUpdateKeyGetKey(7, 6, 1, 2, 3); },
         {L"UPDATE dwh.qv_dim_tab SET dt_build_key = 1\n, dt_update_key = 2\n, dt_get_key = 3\n WHERE dt_obj_key = 7;"}},
    });
}

TEST(ObjectKindTablesTextTest, TableRowSubstitutesOnlyForTheExactPrefixes)
{
    // Only the exact prefixes st and smt report no display-name column.
    EXPECT_TRUE(HasNoDisplayNameColumn(L"st"));
    EXPECT_TRUE(HasNoDisplayNameColumn(L"smt"));
    // Case variants, a longer prefix, the empty prefix and dt do not; for them every binding name
    // starts with the prefix, which rfind(prefix, 0) == 0 tests and which the empty prefix always
    // passes.
    for (const wchar_t* prefix : {L"ST", L"Lt", L"smtx", L"", L"dt"})
    {
        SCOPED_TRACE(std::wstring(prefix).size());
        EXPECT_FALSE(HasNoDisplayNameColumn(prefix));
        ObjTableTableRow row;
        for (const std::wstring& name : Names(row.GetColumnBindings(prefix)))
            EXPECT_EQ(name.rfind(prefix, 0), 0U) << "every column is named from the prefix";
    }
    ObjTableTableRow stage;
    const auto names = Names(stage.GetColumnBindings(L"st"));
    // The stage row has 31 bindings: display name at index 2 is read as NULL, while the build key
    // and where keep their st_ names.
    ASSERT_EQ(names.size(), 31U);
    EXPECT_EQ(names[2], L"CAST(NULL AS CHAR)");
    EXPECT_EQ(names[7], L"st_build_key");
    EXPECT_EQ(names[29], L"st_where");
}

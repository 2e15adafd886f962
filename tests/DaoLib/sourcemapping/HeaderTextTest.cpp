/*
 * Checks the SQL that the SourceMappingTabTable variants send for a source mapping's header table
 * and its att and xat attribute tables, recorded by RecordingStatement instead of being run. Make
 * builds a variant through Create with the prefix dwh. and the terminator ;, except that Oracle
 * gets no terminator. Inserts and copies that return the new key differ per database: SQL Server
 * uses OUTPUT into a table variable, Db2 uses FINAL TABLE, Teradata locks the table in a
 * transaction and reads the key back by parent and name, and Oracle uses a sequence. The keys come
 * from the rows the recording statement is given, and bound shows whether a buffer was left bound.
 */
#include "../objects/TextCases.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableTeradata.h"
#include "InsertColumnLists.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// The columns a copy takes from the source header, in the header's insert order after parent key,
// table name and short name; build key and update key are written as 0 instead of copied.
const std::wstring CopiedColumns =
    L"smt_description, 0, 0, smt_gen_spec, smt_where, smt_attributes, smt_doc_1, smt_doc_2, smt_doc_3, smt_doc_4, "
    L"smt_doc_5, smt_doc_6, smt_doc_7, smt_doc_8, smt_doc_9, smt_doc_10, smt_doc_11, smt_doc_12, smt_doc_13, "
    L"smt_doc_14, smt_doc_15, smt_doc_16";
// The full select list of a header row, key first.
const std::wstring HeaderColumns =
    L"smt_source_mapping_key, smt_parent_obj_key, smt_table_name, smt_short_name, smt_description, smt_build_key, "
    L"smt_update_key, smt_gen_spec, smt_where, smt_attributes, smt_doc_1, smt_doc_2, smt_doc_3, smt_doc_4, "
    L"smt_doc_5, smt_doc_6, smt_doc_7, smt_doc_8, smt_doc_9, smt_doc_10, smt_doc_11, smt_doc_12, smt_doc_13, "
    L"smt_doc_14, smt_doc_15, smt_doc_16";

std::shared_ptr<SourceMappingTabTable> Make(DatabaseType type, const std::shared_ptr<RecordingStatement>& statement)
{
    // Oracle statements go without a terminator, so its texts end bare; every variant uses the
    // prefix dwh.
    return SourceMappingTabTable::Create({L"dwh.", type == DatabaseOracle ? L"" : L";", type}, statement);
}
} // namespace

TEST(HeaderTextTest, CreateMakesTheVariantOfTheRepository)
{
    auto statement = std::make_shared<RecordingStatement>();
    // Each supported type yields its own subclass, checked with dynamic_cast.
    EXPECT_NE(dynamic_cast<SourceMappingTabTableSqlServer*>(Make(DatabaseSqlServer, statement).get()), nullptr);
    EXPECT_NE(dynamic_cast<SourceMappingTabTableDb2*>(Make(DatabaseDb2, statement).get()), nullptr);
    EXPECT_NE(dynamic_cast<SourceMappingTabTableTeradata*>(Make(DatabaseTeradata, statement).get()), nullptr);
    EXPECT_NE(dynamic_cast<SourceMappingTabTableOracle*>(Make(DatabaseOracle, statement).get()), nullptr);
    // Local, Other and Netezza have no variant and are refused.
    for (const DatabaseType type : {DatabaseLocal, DatabaseOther, DatabaseNetezza})
        EXPECT_EQ(ErrorOf([&] { Make(type, statement); }), "Unsupported metadata repository type");
}

// Each insert and copy reads back the key of the row it wrote itself; a copy of a missing key or version
// gives -1, not the key of an earlier insert.
TEST(HeaderTextTest, InsertsAndCopiesReadBackTheirOwnKey)
{
    // Insert values in column order: parent 7, table name o't, short name s, an empty description,
    // build key -5 as given and update key 0, then gen spec, where and attributes. After them come
    // doc_1 d'1, the empty docs and doc_16 d16, with every apostrophe doubled.
    const std::wstring values =
        L"7, 'o''t', 's', '', -5, 0, 'g', 'w', 'a', 'd''1', '', '', '', '', '', '', '', '', '', '', '', '', '', '', "
        L"'d16'";
    // A copy takes parent, table name and short name from the arguments, and everything else from
    // mapping 3.
    const std::wstring copy =
        L"7, 'o''t', 's', " + CopiedColumns + L" FROM dwh.qv_source_mapping_tab " + L"WHERE smt_source_mapping_key = 3";
    // The version copy reads the version table and also filters on version 2.
    const std::wstring version = L"7, 'o''t', 's', " + CopiedColumns + L" FROM dwh.qv_source_mapping_tab_v "
                                 + L"WHERE smt_source_mapping_key = 3 AND smt_version_no = 2";
    // SQL Server collects the new key with OUTPUT into a table variable; NOCOUNT suppresses the
    // insert's row-count message, and the closing SELECT returns the key.
    const std::wstring batch = L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\n";
    const std::wstring endOfBatch = L"\nSET NOCOUNT OFF;\nSELECT k FROM @keys;";
    // Teradata writes NULL as the key and then finds the row by parent and table name, compared in
    // upper case. The write lock taken in the same transaction keeps other sessions from inserting
    // between the insert and this read.
    const std::wstring readBack = L"SELECT smt_source_mapping_key FROM dwh.qv_source_mapping_tab WHERE "
                                  L"smt_parent_obj_key = 7 AND UPPER(smt_table_name) = UPPER('o''t');";
    struct Case
    {
        DatabaseType type;
        std::vector<std::wstring> expected;
    };
    // Db2 reads the key straight out of FINAL TABLE of the insert. Oracle takes nextval inside the
    // insert and then reads currval, the value that nextval just gave in the same session.
    for (const Case& c : std::vector<Case>{
             {DatabaseSqlServer,
              {batch + L"INSERT INTO dwh.qv_source_mapping_tab (" + HeaderInsertColumns
                   + L") OUTPUT INSERTED.smt_source_mapping_key INTO @keys VALUES (" + values + L");" + endOfBatch,
               batch + L"INSERT INTO dwh.qv_source_mapping_tab (" + HeaderInsertColumns
                   + L") OUTPUT INSERTED.smt_source_mapping_key INTO @keys SELECT " + copy + L";" + endOfBatch,
               batch + L"INSERT INTO dwh.qv_source_mapping_tab (" + HeaderInsertColumns
                   + L") OUTPUT INSERTED.smt_source_mapping_key INTO @keys SELECT " + version + L";" + endOfBatch}},
             {DatabaseDb2,
              {L"SELECT smt_source_mapping_key FROM FINAL TABLE (INSERT INTO dwh.qv_source_mapping_tab ("
                   + HeaderInsertColumns + L") VALUES (" + values + L"));",
               L"SELECT smt_source_mapping_key FROM FINAL TABLE (INSERT INTO dwh.qv_source_mapping_tab ("
                   + HeaderInsertColumns + L") SELECT " + copy + L");",
               L"SELECT smt_source_mapping_key FROM FINAL TABLE (INSERT INTO dwh.qv_source_mapping_tab ("
                   + HeaderInsertColumns + L") SELECT " + version + L");"}},
             {DatabaseTeradata,
              {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_source_mapping_tab FOR WRITE;",
               L"INSERT INTO dwh.qv_source_mapping_tab (smt_source_mapping_key, " + HeaderInsertColumns
                   + L") VALUES (NULL, " + values + L");",
               readBack, L"END TRANSACTION;", L"BEGIN TRANSACTION;",
               L"LOCKING TABLE dwh.qv_source_mapping_tab FOR WRITE;",
               L"INSERT INTO dwh.qv_source_mapping_tab (smt_source_mapping_key, " + HeaderInsertColumns
                   + L") SELECT NULL, " + copy + L";",
               readBack, L"END TRANSACTION;", L"BEGIN TRANSACTION;",
               L"LOCKING TABLE dwh.qv_source_mapping_tab FOR WRITE;",
               L"INSERT INTO dwh.qv_source_mapping_tab (smt_source_mapping_key, " + HeaderInsertColumns
                   + L") SELECT NULL, " + version + L";",
               readBack, L"END TRANSACTION;"}},
             {DatabaseOracle,
              {L"INSERT INTO dwh.qv_source_mapping_tab (smt_source_mapping_key, " + HeaderInsertColumns
                   + L") VALUES (dwh.qv_source_mapping_tab_seq.nextval, " + values + L")",
               L"SELECT dwh.qv_source_mapping_tab_seq.currval FROM dual",
               L"INSERT INTO dwh.qv_source_mapping_tab (smt_source_mapping_key, " + HeaderInsertColumns
                   + L") SELECT dwh.qv_source_mapping_tab_seq.nextval, " + copy,
               L"SELECT dwh.qv_source_mapping_tab_seq.currval FROM dual",
               L"INSERT INTO dwh.qv_source_mapping_tab (smt_source_mapping_key, " + HeaderInsertColumns
                   + L") SELECT dwh.qv_source_mapping_tab_seq.nextval, " + version,
               L"SELECT dwh.qv_source_mapping_tab_seq.currval FROM dual"}},
         })
    {
        // Labels any failure with the number of the database type.
        SCOPED_TRACE(static_cast<int>(c.type));
        auto statement = std::make_shared<RecordingStatement>();
        auto table = Make(c.type, statement);
        SourceMappingDocs docs{L"d'1"};
        docs[15] = L"d16";
        // The recording statement answers the three key reads with these values in turn, so each
        // call must return its own key: 41, 42 and 43.
        statement->rows = {41, 42, 43};
        EXPECT_EQ(table->InsertWithNumericKeys(7, L"o't", L"s", L"", -5, 0, L"g", L"w", L"a", docs), 41);
        EXPECT_EQ(table->CopyMapping(7, L"o't", L"s", 3), 42);
        EXPECT_EQ(table->CopyMappingFromVersion(7, L"o't", L"s", 3, 2), 43);
        EXPECT_EQ(statement->texts, c.expected);
        EXPECT_TRUE(statement->bound.empty()) << "the key buffer is unbound again";
    }
}

TEST(HeaderTextTest, InsertWithDefaultsWritesEmptyTextsAndZeroKeys)
{
    auto statement = std::make_shared<RecordingStatement>();
    Make(DatabaseSqlServer, statement)->InsertWithDefaults(7, L"t", L"s");
    std::wstring empties;
    // 19 = gen spec, where and attributes plus the 16 docs, all written as empty texts after the
    // empty description and the two zero keys.
    for (int i = 0; i < 19; ++i)
        empties += L", ''";
    EXPECT_EQ(statement->texts,
              std::vector<std::wstring>{L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO "
                                        L"dwh.qv_source_mapping_tab ("
                                        + HeaderInsertColumns
                                        + L") OUTPUT INSERTED.smt_source_mapping_key INTO @keys VALUES (7, 't', 's', "
                                          L"'', 0, 0"
                                        + empties + L");\nSET NOCOUNT OFF;\nSELECT k FROM @keys;"});
}

TEST(HeaderTextTest, QueriesUpdatesAndDeletion)
{
    // Every header query starts from this select, and each case adds its own joins and WHERE
    // clause.
    const std::wstring select = L"SELECT " + HeaderColumns + L" FROM dwh.qv_source_mapping_tab";
    std::wstring docAssignments;
    // UpdateByKey writes all 16 docs, and only docs[1], that is smt_doc_2, holds text, quoted as
    // 'x''y'.
    for (int i = 1; i <= 16; ++i)
        docAssignments += L", smt_doc_" + std::to_wstring(i) + L" = " + (i == 2 ? L"'x''y'" : L"''");
    SourceMappingDocs docs;
    docs[1] = L"x'y";
    // Names are compared in upper case and quoted by doubling apostrophes. Key lists come out
    // sorted ascending and joined without spaces, and an empty list returns an empty set with no
    // statement. CountByParentObjKey gives 0 because the recording statement returns no row.
    // UpdateBuildKeyAndUpdateKey leaves out any key given as nullopt, and when both are nullopt it
    // sends nothing and returns true. DeleteWithAttributes removes the header, then its att, xat
    // and column rows, inside one transaction.
    CheckTexts<SourceMappingTabTableTeradata, ISourceMappingTabTable>({
        {"GetByKey",
         [](ISourceMappingTabTable& t) { t.GetByKey(-3); },
         {select + L" WHERE smt_source_mapping_key = -3;"}},
        {"GetByParentObjKey",
         [](ISourceMappingTabTable& t) { t.GetByParentObjKey(200); },
         {select + L" WHERE smt_parent_obj_key = 200;"}},
        {"GetByParentObjectName quotes the name",
         [](ISourceMappingTabTable& t) { t.GetByParentObjectName(L"d'c"); },
         {select + L" JOIN dwh.qv_obj_object ON smt_parent_obj_key = oo_obj_key WHERE oo_name = 'd''c';"}},
        {"GetByParentAndTableName",
         [](ISourceMappingTabTable& t) { t.GetByParentAndTableName(200, L"t'"); },
         {select + L" WHERE smt_parent_obj_key = 200 AND UPPER(smt_table_name) = UPPER('t''');"}},
        {"GetByParentObjKeys in ascending order",
         [](ISourceMappingTabTable& t) {
             // The keys appear sorted as -1, 12, 200 in the statement.
             t.GetByParentObjKeys({200, -1, 12});
         },
         {select + L" WHERE smt_parent_obj_key IN (-1,12,200);"}},
        {"GetByParentObjKeys of none",
         [](ISourceMappingTabTable& t) { EXPECT_TRUE(t.GetByParentObjKeys({}).IsEmpty()); },
         {}},
        {"GetByTableName",
         [](ISourceMappingTabTable& t) { t.GetByTableName(L"O'T"); },
         {select + L" WHERE UPPER(smt_table_name) = UPPER('O''T');"}},
        {"GetByShortName",
         [](ISourceMappingTabTable& t) { t.GetByShortName(L"s"); },
         {select + L" WHERE UPPER(smt_short_name) = UPPER('s');"}},
        {"CountByParentObjKey",
         [](ISourceMappingTabTable& t) { EXPECT_EQ(t.CountByParentObjKey(200), 0); },
         {L"SELECT COUNT(*) FROM dwh.qv_source_mapping_tab WHERE smt_parent_obj_key = 200;"}},
        {"GetAll", [](ISourceMappingTabTable& t) { t.GetAll(); }, {select + L";"}},
        {"GetOrphans",
         [](ISourceMappingTabTable& t) { t.GetOrphans(); },
         {select + L" WHERE smt_parent_obj_key NOT IN ( SELECT oo_obj_key FROM dwh.qv_obj_object );"}},
        {"GetOrphanAttRows",
         [](ISourceMappingTabTable& t) { t.GetOrphanAttRows(); },
         {L"SELECT sma_source_mapping_key FROM dwh.qv_source_mapping_att WHERE sma_source_mapping_key NOT IN ( "
          L"SELECT smt_source_mapping_key FROM dwh.qv_source_mapping_tab );"}},
        {"GetOrphanXatRows",
         [](ISourceMappingTabTable& t) { t.GetOrphanXatRows(); },
         {L"SELECT smx_source_mapping_key FROM dwh.qv_source_mapping_xat WHERE smx_source_mapping_key NOT IN ( "
          L"SELECT smt_source_mapping_key FROM dwh.qv_source_mapping_tab );"}},
        {"FindUsedTableNames",
         [](ISourceMappingTabTable& t) {
             // Each name becomes one SELECT tagged with its position, and the SELECTs are joined
             // by UNION ALL, so the rows returned give the positions of names already in use; b'
             // is quoted as b''.
             t.FindUsedTableNames({L"a", L"b'"});
         },
         {L"SELECT 0 array_index FROM dwh.qv_source_mapping_tab WHERE UPPER(smt_table_name) = UPPER('a')\n"
          L"UNION ALL\n"
          L"SELECT 1 array_index FROM dwh.qv_source_mapping_tab WHERE UPPER(smt_table_name) = UPPER('b''')\n;"}},
        {"FindUsedShortNames of none",
         [](ISourceMappingTabTable& t) { EXPECT_TRUE(t.FindUsedShortNames({}).IsEmpty()); },
         {}},
        {"FindUsedShortNames",
         [](ISourceMappingTabTable& t) { t.FindUsedShortNames({L"a"}); },
         {L"SELECT 0 array_index FROM dwh.qv_source_mapping_tab WHERE UPPER(smt_short_name) = UPPER('a')\n;"}},
        {"GetByProjectDescription",
         [](ISourceMappingTabTable& t) { t.GetByProjectDescription(L"p'"); },
         {select
          + L", dwh.qv_obj_project, dwh.qv_obj_pro_map WHERE UPPER(op_description) = UPPER('p''') AND "
            L"smt_parent_obj_key = opm_obj_key AND opm_project_key = op_project_key;"}},
        {"GetByGroupDescription",
         [](ISourceMappingTabTable& t) { t.GetByGroupDescription(L"g"); },
         {select
          + L", dwh.qv_obj_pro_map, dwh.qv_pro_gro_map, dwh.qv_obj_group WHERE UPPER(og_description) = UPPER('g') "
            L"AND smt_parent_obj_key = opm_obj_key AND pgm_project_key = opm_project_key AND pgm_group_key = "
            L"og_group_key;"}},
        {"UpdateByKey",
         [&](ISourceMappingTabTable& t) { t.UpdateByKey(3, 200, L"t", L"s'", L"", 4, 5, L"a", docs); },
         {L"UPDATE dwh.qv_source_mapping_tab SET smt_parent_obj_key = 200, smt_table_name = 't', smt_short_name = "
          L"'s''', smt_description = '', smt_build_key = 4, smt_update_key = 5, smt_attributes = 'a'"
          + docAssignments + L" WHERE smt_source_mapping_key = 3;"}},
        {"UpdateBuildKeyAndUpdateKey, update key only",
         [](ISourceMappingTabTable& t) { t.UpdateBuildKeyAndUpdateKey(3, std::nullopt, 5); },
         {L"UPDATE dwh.qv_source_mapping_tab SET smt_update_key = 5 WHERE smt_source_mapping_key = 3;"}},
        {"UpdateBuildKeyAndUpdateKey, both",
         [](ISourceMappingTabTable& t) { t.UpdateBuildKeyAndUpdateKey(3, 4, 5); },
         {L"UPDATE dwh.qv_source_mapping_tab SET smt_build_key = 4, smt_update_key = 5 WHERE "
          L"smt_source_mapping_key = 3;"}},
        {"UpdateBuildKeyAndUpdateKey, neither",
         [](ISourceMappingTabTable& t) { EXPECT_TRUE(t.UpdateBuildKeyAndUpdateKey(3, std::nullopt, std::nullopt)); },
         {}},
        {"DeleteWithAttributes takes the column rows too, in one transaction",
         [](ISourceMappingTabTable& t) { t.DeleteWithAttributes(3); },
         {L"BEGIN TRANSACTION;", L"DELETE FROM dwh.qv_source_mapping_tab WHERE smt_source_mapping_key = 3;",
          L"DELETE FROM dwh.qv_source_mapping_att WHERE sma_source_mapping_key = 3;",
          L"DELETE FROM dwh.qv_source_mapping_xat WHERE smx_source_mapping_key = 3;",
          L"DELETE FROM dwh.qv_source_mapping_col WHERE smc_source_mapping_key = 3;", L"END TRANSACTION;"}},
    });
}

TEST(HeaderTextTest, TableObjectSettingsAreThreeMerges)
{
    // Builds the twelve WHEN branches of one CASE: the lowest slot n whose indicator equals the
    // given one wins, and ELSE NULL covers the case where no slot matches.
    const auto clauses = [](const std::wstring& indicator) {
        std::wstring text;
        for (int n = 1; n <= 12; ++n)
            text += L" WHEN L.ta_ind_" + std::to_wstring(n) + L" = '" + indicator + L"' THEN L.ta_val_"
                    + std::to_wstring(n);
        return text;
    };
    // The Db2 variant with type 8, so the header merge reads load table 100. The header merge only
    // updates, so a missing header changes nothing, while the att and xat merges insert when no
    // row matches. Their sources left-join the P, A, L and C attribute rows to the load table row,
    // so missing attribute rows give NULLs, while a missing load table row leaves the source
    // empty. Indicator 1 fills the update template key and indicator 2 the custom template key.
    CheckTexts<SourceMappingTabTableDb2, ISourceMappingTabTable>({
        {"CopyAttributesFromTableObject",
         [](ISourceMappingTabTable& t) { EXPECT_TRUE(t.CopyAttributesFromTableObject(8, 100, 7)); },
         {L"MERGE INTO dwh.qv_source_mapping_tab USING (SELECT * FROM dwh.qv_load_tab WHERE lt_obj_key = 100) src "
          L"ON (smt_source_mapping_key = 7) WHEN MATCHED THEN UPDATE SET smt_build_key = 0, smt_update_key = 0, "
          L"smt_gen_spec = lt_gen_spec, smt_where = lt_where;",
          L"MERGE INTO dwh.qv_source_mapping_att USING (SELECT P.ta_text_6 gen_spec_extend_1, P.ta_text_7 "
          L"gen_spec_extend_2, P.ta_text_3 where_extend_1, P.ta_text_4 where_extend_2, P.ta_text_1 build_parameter, "
          L"A.ta_text_1 autoadd_1, A.ta_text_2 autoadd_2, A.ta_text_3 autoadd_3, A.ta_text_4 autoadd_4, A.ta_text_5 "
          L"autoadd_5, A.ta_text_10 autoadd_proc, CASE"
              + clauses(L"1") + L" ELSE NULL END update_template_key, CASE" + clauses(L"2")
              + L" ELSE NULL END custom_template_key FROM dwh.qv_load_tab LEFT JOIN dwh.qv_table_attributes P ON "
                L"lt_obj_key = P.ta_obj_key AND P.ta_type = 'P' LEFT JOIN dwh.qv_table_attributes A ON lt_obj_key = "
                L"A.ta_obj_key AND A.ta_type = 'A' LEFT JOIN dwh.qv_table_attributes L ON lt_obj_key = L.ta_obj_key "
                L"AND L.ta_type = 'L' WHERE lt_obj_key = 100) src ON (sma_source_mapping_key = 7) WHEN MATCHED THEN "
                L"UPDATE SET sma_gen_spec_extend_1 = gen_spec_extend_1, sma_gen_spec_extend_2 = gen_spec_extend_2, "
                L"sma_where_extend_1 = where_extend_1, sma_where_extend_2 = where_extend_2, sma_build_parameter = "
                L"build_parameter, sma_autoadd_1 = autoadd_1, sma_autoadd_2 = autoadd_2, sma_autoadd_3 = autoadd_3, "
                L"sma_autoadd_4 = autoadd_4, sma_autoadd_5 = autoadd_5, sma_autoadd_proc = autoadd_proc, "
                L"sma_update_template_key = update_template_key, sma_custom_template_key = custom_template_key WHEN "
                L"NOT MATCHED THEN INSERT (sma_source_mapping_key, sma_gen_spec_extend_1, sma_gen_spec_extend_2, "
                L"sma_where_extend_1, sma_where_extend_2, sma_build_parameter, sma_autoadd_1, sma_autoadd_2, "
                L"sma_autoadd_3, sma_autoadd_4, sma_autoadd_5, sma_autoadd_proc, sma_update_template_key, "
                L"sma_custom_template_key) VALUES (7, gen_spec_extend_1, gen_spec_extend_2, where_extend_1, "
                L"where_extend_2, build_parameter, autoadd_1, autoadd_2, autoadd_3, autoadd_4, autoadd_5, "
                L"autoadd_proc, update_template_key, custom_template_key);",
          L"MERGE INTO dwh.qv_source_mapping_xat USING (SELECT C.ta_text_1 custom_gen_spec, C.ta_text_2 "
          L"custom_gen_spec_extend_1, C.ta_text_3 custom_gen_spec_extend_2, C.ta_text_4 custom_where, C.ta_text_5 "
          L"custom_where_extend_1, C.ta_text_6 custom_where_extend_2 FROM dwh.qv_load_tab LEFT JOIN "
          L"dwh.qv_table_attributes C ON lt_obj_key = C.ta_obj_key AND C.ta_type = 'C' WHERE lt_obj_key = 100) src "
          L"ON (smx_source_mapping_key = 7) WHEN MATCHED THEN UPDATE SET smx_custom_gen_spec = custom_gen_spec, "
          L"smx_custom_gen_spec_extend_1 = custom_gen_spec_extend_1, smx_custom_gen_spec_extend_2 = "
          L"custom_gen_spec_extend_2, smx_custom_where = custom_where, smx_custom_where_extend_1 = "
          L"custom_where_extend_1, smx_custom_where_extend_2 = custom_where_extend_2 WHEN NOT MATCHED THEN INSERT "
          L"(smx_source_mapping_key, smx_custom_gen_spec, smx_custom_gen_spec_extend_1, smx_custom_gen_spec_extend_2, "
          L"smx_custom_where, smx_custom_where_extend_1, smx_custom_where_extend_2) VALUES (7, custom_gen_spec, "
          L"custom_gen_spec_extend_1, custom_gen_spec_extend_2, custom_where, custom_where_extend_1, "
          L"custom_where_extend_2);"}},
    });
}

/*
 * Checks the exact SQL that each SourceMappingColTable variant sends, without a database, because
 * RecordingStatement keeps every text it is given in texts. CheckTexts takes cases made of a name,
 * a call on a Teradata table and the list of texts expected from that call; a case with an empty
 * list expects the call to send nothing. The object type arguments pick the column table: 6 the
 * dimension columns, 8 the load columns and 5 the fact columns, while 1, 3 and 4 are refused. The
 * last test builds each database's variant through SourceMappingColTable::Create and checks that
 * only the string functions, the prefix and the terminator change.
 */
#include "../objects/TextCases.h"
#include "DaoLib/sourcemapping/SourceMappingColTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingColTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingColTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingColTableTeradata.h"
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
// Every column of a row in insert order: the two keys, then the shared list of text columns.
const std::wstring All = L"smc_source_mapping_key, smc_parent_col_key, " + ColumnTextColumns;
// Start of each full-row insert; the cases append either VALUES or a SELECT.
const std::wstring Insert = L"INSERT INTO dwh.qv_source_mapping_col (" + All + L") ";
} // namespace

TEST(ColumnTextTest, InsertsAndCopies)
{
    SourceMappingColumnTexts texts;
    texts[0] = L"O'Neil";
    // texts[0] is the source table and texts[24] is the last text, so the expected VALUES holds
    // O''Neil with its apostrophe doubled, then 23 empty texts for indices 1 to 23, then d16.
    texts[24] = L"d16";
    // InsertForColumnsOfObject writes one row per dimension column, with all 25 texts empty.
    // CopyParentColumnMappings joins the header table to keep to the mappings of parent 200.
    // CopyMappingColumns, with old type 8 and new type 6, matches load columns to dimension
    // columns by name. CopyFromVersion does the same from the version tables and filters both the
    // rows and the old columns by version 2.
    CheckTexts<SourceMappingColTableTeradata, ISourceMappingColTable>({
        {"InsertWithParentColKey",
         [&](ISourceMappingColTable& t) { t.InsertWithParentColKey(3, -5, texts); },
         {Insert + L"VALUES (3, -5, 'O''Neil'" + Empties(23) + L", 'd16');"}},
        {"InsertForColumnsOfObject",
         [](ISourceMappingColTable& t) { t.InsertForColumnsOfObject(6, 200, 3); },
         {Insert + L"SELECT 3, dc_col_key" + Empties(25) + L" FROM dwh.qv_dim_col WHERE dc_obj_key = 200;"}},
        {"AddColumnToMappingsOfParent",
         [](ISourceMappingColTable& t) { t.AddColumnToMappingsOfParent(200, 4); },
         {L"INSERT INTO dwh.qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key) SELECT "
          L"smt_source_mapping_key, 4 FROM dwh.qv_source_mapping_tab WHERE smt_parent_obj_key = 200;"}},
        {"CopyParentColumnMappings",
         [](ISourceMappingColTable& t) { t.CopyParentColumnMappings(2, 4, 200); },
         {Insert + L"SELECT smc_source_mapping_key, 4, " + ColumnTextColumns
          + L" FROM dwh.qv_source_mapping_col JOIN dwh.qv_source_mapping_tab ON smc_source_mapping_key = "
            L"smt_source_mapping_key WHERE smc_parent_col_key = 2 AND smt_parent_obj_key = 200;"}},
        {"CopyMappingColumns",
         [](ISourceMappingColTable& t) { t.CopyMappingColumns(8, 6, 200, 9, 7); },
         {Insert + L"SELECT 9, new_col.dc_col_key, " + ColumnTextColumns
          + L" FROM dwh.qv_source_mapping_col JOIN dwh.qv_load_col old_col ON old_col.lc_col_key = "
            L"smc_parent_col_key JOIN dwh.qv_dim_col new_col ON new_col.dc_obj_key = 200 AND new_col.dc_col_name = "
            L"old_col.lc_col_name WHERE smc_source_mapping_key = 7;"}},
        {"CopyFromVersion",
         [](ISourceMappingColTable& t) { t.CopyFromVersion(8, 6, 200, 9, 7, 2); },
         {Insert + L"SELECT 9, new_col.dc_col_key, " + ColumnTextColumns
          + L" FROM dwh.qv_source_mapping_col_v JOIN dwh.qv_load_col_v old_col ON old_col.lc_col_key = "
            L"smc_parent_col_key AND lc_version_no = 2 JOIN dwh.qv_dim_col new_col ON new_col.dc_obj_key = 200 AND "
            L"new_col.dc_col_name = old_col.lc_col_name WHERE smc_source_mapping_key = 7 AND smc_version_no = 2;"}},
    });
}

TEST(ColumnTextTest, QueriesUpdatesAndDeletes)
{
    // The select list and FROM are separated by a newline, and the cases below also append their
    // clauses on new lines.
    const std::wstring select = L"SELECT smc_source_mapping_key, smc_parent_col_key, " + ColumnTextColumns
                                + L"\nFROM dwh.qv_source_mapping_col";
    ISourceMappingColTable::ColumnsToUpdate joinFlag;
    // Only the join flag is given, so the SET clause has that single assignment.
    joinFlag.joinFlag = L"Y";
    ISourceMappingColTable::ColumnsToUpdate several;
    several.srcTable = L"O'T";
    // An empty attributes text is still written, as ''.
    several.attributes = L"";
    // docs[15] writes smc_doc_16.
    several.docs[15] = L"d";
    // UpdateColumns with nothing given sends no statement and still returns true, while
    // SetSourceTableForParentColumns with no keys sends none and returns false.
    // DeleteByParentObjectAndParentColKey reaches the mappings of object 200 through a subquery
    // joined to the object table.
    CheckTexts<SourceMappingColTableTeradata, ISourceMappingColTable>({
        {"GetByMappingKey",
         [](ISourceMappingColTable& t) { t.GetByMappingKey(3); },
         {select + L"\nWHERE smc_source_mapping_key = 3;"}},
        {"GetByMappingKeyAndParentColKey",
         [](ISourceMappingColTable& t) { t.GetByMappingKeyAndParentColKey(3, 4); },
         {select + L"\nWHERE smc_source_mapping_key = 3 AND smc_parent_col_key = 4;"}},
        {"GetOrphans",
         [](ISourceMappingColTable& t) { t.GetOrphans(); },
         {select
          + L"\nWHERE smc_source_mapping_key NOT IN ( SELECT smt_source_mapping_key FROM "
            L"dwh.qv_source_mapping_tab );"}},
        {"GetWithoutParentColumn, tables in the order of their prefix",
         [](ISourceMappingColTable& t) {
             // Types 5 and 6 add the fact and dimension column tables to the union, with the
             // dimension table first whatever order is given, and type 2 adds no table. The inner
             // join to the header table drops rows that have no header, and the left join keeps
             // only rows with no matching parent column.
             t.GetWithoutParentColumn({5, 6, 2});
         },
         {select
          + L"\nJOIN dwh.qv_source_mapping_tab ON smc_source_mapping_key = smt_source_mapping_key\nLEFT JOIN ( "
            L"SELECT dc_obj_key obj_key, dc_col_key col_key FROM dwh.qv_dim_col\nUNION ALL\n"
            L"SELECT fc_obj_key obj_key, fc_col_key col_key FROM dwh.qv_fact_col\n ) ljt ON obj_key = "
            L"smt_parent_obj_key AND col_key = smc_parent_col_key\nWHERE obj_key IS NULL AND col_key IS NULL;"}},
        {"UpdateColumns, the join flag only",
         [&](ISourceMappingColTable& t) { t.UpdateColumns(3, 4, joinFlag); },
         {L"UPDATE dwh.qv_source_mapping_col SET     smc_join_flag = 'Y' WHERE smc_source_mapping_key = 3 AND "
          L"smc_parent_col_key = 4;"}},
        {"UpdateColumns, several",
         [&](ISourceMappingColTable& t) { t.UpdateColumns(3, 4, several); },
         {L"UPDATE dwh.qv_source_mapping_col SET     smc_src_table = 'O''T',     smc_attributes = '',     "
          L"smc_doc_16 = 'd' WHERE smc_source_mapping_key = 3 AND smc_parent_col_key = 4;"}},
        {"UpdateColumns, nothing", [](ISourceMappingColTable& t) { EXPECT_TRUE(t.UpdateColumns(3, 4, {})); }, {}},
        {"SetSourceTable",
         [](ISourceMappingColTable& t) { t.SetSourceTable(3, L"O'T"); },
         {L"UPDATE dwh.qv_source_mapping_col SET smc_src_table = 'O''T' WHERE smc_source_mapping_key = 3;"}},
        {"RenameSourceTable",
         [](ISourceMappingColTable& t) { t.RenameSourceTable(3, L"ORDERS", L"n'"); },
         {L"UPDATE dwh.qv_source_mapping_col SET smc_src_table = 'n''' WHERE UPPER(smc_src_table) = "
          L"UPPER('ORDERS') AND smc_source_mapping_key = 3;"}},
        {"SetSourceTableForParentColumns keeps duplicates",
         [](ISourceMappingColTable& t) {
             // Keys go into the IN list as they are given, duplicates and order included.
             t.SetSourceTableForParentColumns(3, {7, 7, 3}, L"t");
         },
         {L"UPDATE dwh.qv_source_mapping_col\nSET smc_src_table = 't'\nWHERE smc_source_mapping_key = 3\nAND "
          L"smc_parent_col_key IN ( 7, 7, 3 );"}},
        {"SetSourceTableForParentColumns of none",
         [](ISourceMappingColTable& t) { EXPECT_FALSE(t.SetSourceTableForParentColumns(3, {}, L"t")); },
         {}},
        {"DeleteByMappingKey",
         [](ISourceMappingColTable& t) { t.DeleteByMappingKey(3); },
         {L"DELETE FROM dwh.qv_source_mapping_col WHERE smc_source_mapping_key = 3;"}},
        {"DeleteByParentObjectAndParentColKey is portable and names every table with the prefix",
         [](ISourceMappingColTable& t) { t.DeleteByParentObjectAndParentColKey(4, 200); },
         {L"DELETE FROM dwh.qv_source_mapping_col WHERE smc_parent_col_key = 4 AND smc_source_mapping_key IN ( "
          L"SELECT smt_source_mapping_key FROM dwh.qv_source_mapping_tab JOIN dwh.qv_obj_object ON oo_obj_key = "
          L"smt_parent_obj_key WHERE oo_obj_key = 200 );"}},
        {"DeleteByMappingKeyAndParentColKey",
         [](ISourceMappingColTable& t) { t.DeleteByMappingKeyAndParentColKey(3, 4); },
         {L"DELETE FROM dwh.qv_source_mapping_col WHERE smc_source_mapping_key = 3 AND smc_parent_col_key = 4;"}},
    });
}

TEST(ColumnTextTest, BrokenPreconditionsAndUnknownTypesSendNothing)
{
    // Recording the texts lets the test show that nothing was sent before each failure.
    auto statement = std::make_shared<RecordingStatement>();
    SourceMappingColTableTeradata table({L"dwh.", L";"}, statement);
    // An empty type list breaks a precondition; rfind at position 0 checks that the message starts
    // with the given words.
    EXPECT_EQ(ErrorOf([&] { table.GetWithoutParentColumn({}); }).rfind("Precondition failed at ", 0), 0U);
    // Types 3 and 4 have no column table, so the copy throws before it builds any SQL.
    EXPECT_EQ(ErrorOf([&] { table.CopyMappingColumns(3, 4, 1, 1, 1); }),
              "Unknown object type in GetMetaColTableNameAndColumnPrefix()");
    // Type 1 is refused the same way.
    EXPECT_EQ(ErrorOf([&] { table.MergeFromParentColumns(1, 1, 1); }),
              "Unknown object type in GetMetaColTableNameAndColumnPrefix()");
    // Every call above threw before it sent a text.
    EXPECT_TRUE(statement->texts.empty());
}

TEST(ColumnTextTest, MergeAndFillUseTheFunctionsOfEachDatabase)
{
    // Builds the expected merge. noMarker wraps fc_attributes in COALESCE, so a NULL attributes
    // text counts as having no marker and the strategy can be kept. The bare marker test on NULL
    // gives NULL, which fails > 0 and leaves the attributes NULL. Keeping the strategy also needs
    // join flag Y and a pre-join source that is empty or equal to the fact table's name.
    const auto merge = [](const std::wstring& prefix, const std::wstring& term, const std::wstring& noMarker,
                          const std::wstring& marker) {
        return L"MERGE INTO " + prefix
               + L"qv_source_mapping_col USING ( SELECT  qv_fact_col.*,  CASE WHEN fc_join_flag = 'Y'   AND " + noMarker
               + L" = 0   AND (COALESCE(fc_pre_join_source, '') = '' OR fc_pre_join_source = ft_table_name)   THEN "
                 L"fc_src_strategy ELSE NULL END src_strategy,  CASE WHEN "
               + marker + L" > 0   THEN 'MANUAL_JOIN;' ELSE NULL END attributes FROM " + prefix
               + L"qv_fact_col qv_fact_col JOIN " + prefix
               + L"qv_fact_tab ON fc_obj_key = ft_obj_key WHERE fc_obj_key = 5 ) src ON (smc_source_mapping_key = "
                 L"3 AND smc_parent_col_key = fc_col_key) WHEN MATCHED THEN UPDATE SET smc_src_table = fc_src_table, "
                 L"smc_src_column = fc_src_column, smc_transform_type = fc_transform_type, smc_transform_model = "
                 L"fc_transform_model, smc_transform_code = fc_transform_code, smc_join_flag = fc_join_flag, "
                 L"smc_src_strategy = src_strategy, smc_pre_join_source = fc_pre_join_source, smc_attributes = "
                 L"attributes"
               + term;
    };
    // Builds the expected fill, which only touches rows whose source table is NULL or has length
    // 0; length names each database's length function.
    const auto fill = [](const std::wstring& prefix, const std::wstring& term, const std::wstring& length) {
        return L"UPDATE " + prefix
               + L"qv_source_mapping_col SET smc_src_table = 'O''T' WHERE ( smc_src_table IS NULL OR " + length
               + L"(smc_src_table) = 0 )AND smc_source_mapping_key = 3" + term;
    };
    struct Case
    {
        DatabaseType type;
        std::wstring prefix;
        std::wstring term;
        // The texts each variant must send, in order: the merge first, then the fill.
        std::vector<std::wstring> expected;
    };
    // The prefix and terminator differ per database, which shows that both come from the
    // configuration passed to Create; Oracle texts end without a terminator.
    for (const Case& c : std::vector<Case>{
             {DatabaseDb2,
              L"DWH.",
              L";",
              {merge(L"DWH.", L";", L"LOCATE('MANUAL_JOIN;', COALESCE(fc_attributes, ''))",
                     L"LOCATE('MANUAL_JOIN;', fc_attributes)"),
               fill(L"DWH.", L";", L"LENGTH")}},
             {DatabaseOracle,
              L"dw.",
              L"",
              {merge(L"dw.", L"", L"INSTR(COALESCE(fc_attributes, ''), 'MANUAL_JOIN;')",
                     L"INSTR(fc_attributes, 'MANUAL_JOIN;')"),
               fill(L"dw.", L"", L"LENGTH")}},
             {DatabaseSqlServer,
              L"dbo.",
              L";",
              {merge(L"dbo.", L";", L"CHARINDEX('MANUAL_JOIN;', COALESCE(fc_attributes, ''))",
                     L"CHARINDEX('MANUAL_JOIN;', fc_attributes)"),
               fill(L"dbo.", L";", L"LEN")}},
             {DatabaseTeradata,
              L"dwh.",
              L";",
              {merge(L"dwh.", L";", L"POSITION('MANUAL_JOIN;' IN COALESCE(fc_attributes, ''))",
                     L"POSITION('MANUAL_JOIN;' IN fc_attributes)"),
               fill(L"dwh.", L";", L"CHARACTER_LENGTH")}},
         })
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto statement = std::make_shared<RecordingStatement>();
        // Create picks the variant from the type in the configuration.
        auto table = SourceMappingColTable::Create({c.prefix, c.term, c.type}, statement);
        // Type 5 reads the fact columns of object 5 into mapping 3.
        table->MergeFromParentColumns(5, 5, 3);
        table->FillEmptySourceTable(3, L"O'T");
        EXPECT_EQ(statement->texts, c.expected);
    }
    // DatabaseOther has no variant, so Create throws.
    EXPECT_EQ(ErrorOf([] {
                  SourceMappingColTable::Create({L"", L";", DatabaseOther}, std::make_shared<RecordingStatement>());
              }),
              "Unsupported metadata repository type");
}

/*
 * Checks the MERGE texts that the parent column table writes on each database, and the statement
 * sequence that clears a parent table's settings. Clear and Copy build the expected texts from two
 * database-specific pieces, a position function and either a marker cut or a concatenation, so one
 * template covers all four databases. Object type 8 addresses qv_load_col and qv_load_tab with lc_
 * and lt_ prefixes, and type 7 addresses qv_stage_tab.
 */
#include "../RecordingStatement.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTable.h"
#include "DaoLib/sourcemapping/SourceMappingParentTabTable.h"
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
using Piece = std::function<std::wstring(const std::wstring&, const std::wstring&)>;

// The statements of a load table's parent columns, with P(needle, text) the database's position function.
std::wstring Clear(const Piece& p, const Piece& withoutMarker)
{
    // The marker's position in the merged row's attributes, used both to test for the marker and
    // to cut it out.
    const std::wstring at = p(L"'MANUAL_JOIN;'", L"src.lc_attributes");
    // A joined column with no marker and no other pre-join source gets a NULL strategy; every
    // other column keeps its own.
    return L"MERGE INTO dwh.qv_load_col tgt USING ( SELECT qv_load_col.*, CASE WHEN lc_join_flag = 'Y' AND "
           + p(L"'MANUAL_JOIN;'", L"COALESCE(lc_attributes, '')")
           + L" = 0 AND (COALESCE(lc_pre_join_source, '') = '' OR lc_pre_join_source = lt_table_name) THEN NULL ELSE "
             L"lc_src_strategy END src_strategy FROM dwh.qv_load_col qv_load_col JOIN dwh.qv_load_tab ON lc_obj_key "
             L"= lt_obj_key WHERE lc_obj_key = 100 ) src ON (tgt.lc_obj_key = 100 AND tgt.lc_col_key = "
             L"src.lc_col_key) WHEN MATCHED THEN UPDATE SET lc_src_table = NULL, lc_src_column = NULL, "
             L"lc_transform_type = NULL, lc_transform_model = NULL, lc_transform_code = NULL, lc_join_flag = NULL, "
             L"lc_src_strategy = src_strategy, lc_pre_join_source = NULL, lc_attributes = CASE WHEN "
           + at + L" > 0 THEN " + withoutMarker(L"src.lc_attributes", at) + L" ELSE src.lc_attributes END;";
}

std::wstring Copy(const Piece& p, const Piece& concatenation)
{
    // Copies each source field from the mapping row with the same column key, and keeps the
    // column's own strategy unless the mapping's join qualifies as in Clear. The mapping's
    // attributes are appended only when non-NULL and not already contained.
    return L"MERGE INTO dwh.qv_load_col tgt USING ( SELECT qv_load_col.*, smc.*, CASE WHEN smc_join_flag = 'Y' AND "
           + p(L"'MANUAL_JOIN;'", L"COALESCE(smc_attributes, '')")
           + L" = 0 AND (COALESCE(smc_pre_join_source, '') = '' OR smc_pre_join_source = lt_table_name) THEN "
             L"smc_src_strategy ELSE lc_src_strategy END src_strategy FROM dwh.qv_load_col qv_load_col JOIN "
             L"dwh.qv_load_tab ON lc_obj_key = lt_obj_key JOIN dwh.qv_source_mapping_col smc ON lc_col_key = "
             L"smc_parent_col_key WHERE smc_source_mapping_key = 7 ) src ON (tgt.lc_obj_key = 100 AND "
             L"tgt.lc_col_key = src.lc_col_key) WHEN MATCHED THEN UPDATE SET lc_src_table = smc_src_table, "
             L"lc_src_column = smc_src_column, lc_transform_type = smc_transform_type, lc_transform_model = "
             L"smc_transform_model, lc_transform_code = smc_transform_code, lc_join_flag = smc_join_flag, "
             L"lc_src_strategy = src_strategy, lc_pre_join_source = smc_pre_join_source, lc_attributes = CASE WHEN "
             L"smc_attributes IS NULL OR "
           + p(L"smc_attributes", L"COALESCE(src.lc_attributes, '')") + L" > 0 THEN src.lc_attributes ELSE "
           + concatenation(L"COALESCE(src.lc_attributes, '')", L"smc_attributes") + L" END;";
}
} // namespace

TEST(ParentColumnTextTest, EachDatabaseWritesItsTextFunctions)
{
    const Piece substrings = [](const std::wstring& a, const std::wstring& at) {
        // The cut skips the 12 characters of 'MANUAL_JOIN;': for 'A;MANUAL_JOIN;B;' the marker is
        // at 3, so SUBSTR(a, 1, 2) gives 'A;' and SUBSTR(a, 15) gives 'B;'.
        return L"SUBSTR(" + a + L", 1, " + at + L" - 1) || SUBSTR(" + a + L", " + at + L" + 12)";
    };
    // Every database except SQL Server concatenates with ||; SQL Server uses CONCAT.
    const Piece bars = [](const std::wstring& a, const std::wstring& b) { return a + L" || " + b; };
    struct Case
    {
        DatabaseType type;
        std::vector<std::wstring> expected;
    };
    const Piece position = [](const std::wstring& n, const std::wstring& t) {
        return L"POSITION(" + n + L" IN " + t + L")";
    };
    const Piece locate = [](const std::wstring& n, const std::wstring& t) { return L"LOCATE(" + n + L", " + t + L")"; };
    // INSTR takes the searched text first, so its arguments are the reverse of the other three
    // position functions.
    const Piece instr = [](const std::wstring& n, const std::wstring& t) { return L"INSTR(" + t + L", " + n + L")"; };
    const Piece charindex = [](const std::wstring& n, const std::wstring& t) {
        return L"CHARINDEX(" + n + L", " + t + L")";
    };
    for (const Case& c : std::vector<Case>{
             {DatabaseTeradata, {Clear(position, substrings), Copy(position, bars)}},
             {DatabaseDb2, {Clear(locate, substrings), Copy(locate, bars)}},
             {DatabaseOracle, {Clear(instr, substrings), Copy(instr, bars)}},
             {DatabaseSqlServer,
              {Clear(charindex,
                     [](const std::wstring&a, const std::wstring&at) {
                         // SQL Server's SUBSTRING requires a length; the whole text's LEN is at
                         // least the remainder's, so the tail is kept whole.
                         return L"CONCAT(SUBSTRING(" + a + L", 1, " + at + L" - 1), SUBSTRING(" + a + L", " + at
                                + L" + 12, LEN(CAST(" + a + L" AS VARCHAR(MAX)))))";
                     }),
               Copy(charindex,
                    [](const std::wstring&a, const std::wstring&b) { return L"CONCAT(" + a + L", " + b + L")"; })}},
         })
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto statement = std::make_shared<RecordingStatement>();
        // Create picks the database's implementation from the context; each runs one clear and one
        // copy, and both texts must match exactly.
        auto table = SourceMappingParentColTable::Create({L"dwh.", L";", c.type}, statement);
        table->ClearParentColumnSources(8, 100);
        table->CopyMappingToParentColumns(8, 100, 7);
        EXPECT_EQ(statement->texts, c.expected);
    }
    auto statement = std::make_shared<RecordingStatement>();
    // Object type 3 has no column table, so the first call throws and nothing is recorded.
    EXPECT_EQ(ErrorOf([&] {
                  SourceMappingParentColTable::Create({L"", L";", DatabaseTeradata}, statement)
                      ->ClearParentColumnSources(3, 1);
              }),
              "Unknown object type in GetMetaColTableNameAndColumnPrefix()");
    EXPECT_TRUE(statement->texts.empty());
}

TEST(ParentColumnTextTest, ParentTableSettingsAreClearedInOneTransaction)
{
    auto statement = std::make_shared<RecordingStatement>();
    SourceMappingParentTabTable table({L"dbo.", L";", DatabaseSqlServer}, statement);
    // Its SELECT of the parent row is the first recorded text.
    table.GetParentTable(7, 500);
    // The queued 1 is the COUNT(*) result, so clearing goes on into the transaction.
    statement->rows = {1};
    EXPECT_TRUE(table.ClearParentTableSettings(7, 500));
    // Nine texts: the read, the count, BEGIN, two updates, two unchecked statements, the MERGE and
    // COMMIT.
    ASSERT_EQ(statement->texts.size(), 9U);
    EXPECT_EQ(statement->texts[0], L"SELECT st_obj_key, st_build_key, st_update_key\nFROM dbo.qv_stage_tab\nWHERE "
                                   L"st_obj_key = 500;");
    EXPECT_EQ(statement->texts[1], L"SELECT COUNT(*) FROM dbo.qv_stage_tab WHERE st_obj_key = 500;");
    EXPECT_EQ(statement->texts[2], L"BEGIN TRANSACTION;");
    EXPECT_EQ(statement->texts[3], L"UPDATE dbo.qv_stage_tab SET st_build_key = NULL, st_update_key = NULL, "
                                   L"st_gen_spec = NULL, st_where = NULL WHERE st_obj_key = 500;");
    EXPECT_EQ(statement->texts[4], L"UPDATE dbo.qv_table_attributes SET ta_text_6 = NULL, ta_text_7 = NULL, ta_text_3 "
                                   L"= NULL, ta_text_4 = NULL, ta_text_1 = NULL WHERE ta_obj_key = 500 AND ta_type = "
                                   L"'P';");
    // rfind from position 0 checks only that the MERGE text starts with this prefix.
    EXPECT_EQ(statement->texts[7].rfind(L"MERGE INTO dbo.qv_table_attributes USING (SELECT CASE WHEN ta_ind_1 IN ('1', "
                                        L"'2') THEN NULL ELSE ta_text_1 END text_1, ",
                                        0),
              0U);
    EXPECT_EQ(statement->texts[8], L"COMMIT TRANSACTION;");

    // No table row: nothing is changed.
    statement->texts.clear();
    // A count of 0 means there is no row, so the method returns false after sending only the count
    // query.
    statement->rows = {0};
    EXPECT_FALSE(table.ClearParentTableSettings(7, 500));
    EXPECT_EQ(statement->texts.size(), 1U);
}

/*
 * Checks the SQL text for reading and writing template links. Links are kept either in the twelve
 * ind/val slot pairs of a table-attribute row or in two columns of a source-mapping attribute row.
 * Helpers rebuild the long MERGE texts by repeating a slot pattern twelve times. Setting a link on
 * a table object reads the slots, then clears the slots holding that link code and fills the first
 * free slot inside one transaction. Clearing a link runs only the clearing MERGE.
 */
#include "../RecordingStatement.h"
#include "DaoLib/organisation/ObjSourceMappingTemLinkTable.h"
#include "DaoLib/organisation/ObjTableTemLinkTable.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Twelve copies of the pattern, slot 1 to 12 in place of every '#'; the last copy ends with last.
std::wstring ForSlots(const std::wstring& pattern, const std::wstring& separator = L"",
                      const std::wstring& lastSeparator = L"")
{
    // Each copy has every '#' replaced by its slot number, so "ta_ind_#" with ", " gives
    // "ta_ind_1, ta_ind_2, …, ta_ind_12". The search restarts at the front each time, which ends
    // because the digits written never contain '#'.
    std::wstring text;
    for (int slot = 1; slot <= 12; ++slot)
    {
        std::wstring copy = pattern;
        for (std::size_t at = copy.find(L'#'); at != std::wstring::npos; at = copy.find(L'#'))
            copy.replace(at, 1, std::to_wstring(slot));
        // The separator follows slots 1 to 11, and lastSeparator follows slot 12.
        text += copy + (slot < 12 ? separator : lastSeparator);
    }
    return text;
}

std::wstring ClearText(const std::wstring& code)
{
    // Sets text, ind and val to NULL in every slot whose ind equals the code and keeps the other
    // slots of object 5's 'L' row.
    return L"MERGE INTO dwh.qv_table_attributes USING (SELECT"
           + ForSlots(L" CASE WHEN ta_ind_# = '" + code + L"' THEN NULL ELSE ta_text_# END text_#,")
           + ForSlots(L" CASE WHEN ta_ind_# = '" + code + L"' THEN NULL ELSE ta_ind_# END ind_#,")
           + ForSlots(L" CASE WHEN ta_ind_# = '" + code + L"' THEN NULL ELSE ta_val_# END val_#", L",")
           + L" FROM dwh.qv_table_attributes WHERE ta_obj_key = 5 AND ta_type = 'L') src "
             L"ON (ta_obj_key = 5 AND ta_type = 'L') WHEN MATCHED THEN UPDATE SET "
           + ForSlots(L"    ta_text_# = text_#, ") + ForSlots(L"    ta_ind_# = ind_#, ")
           + ForSlots(L"    ta_val_# = val_#", L", ") + L";";
}

std::wstring AddText(const std::wstring& code, const std::wstring& templateKey)
{
    // The CASE sets ta_slot to the lowest slot whose ind is null or empty, and that slot receives
    // the code and template key. If object 5 has no attribute row, the LEFT JOIN leaves
    // src.ta_obj_key null, the match fails, and a new row is inserted with the link in slot 1.
    return L"MERGE INTO dwh.qv_table_attributes tgt USING (SELECT src.*,"
           + ForSlots(L" CASE WHEN ta_slot = # THEN NULL ELSE ta_text_# END text_#,")
           + ForSlots(L" CASE WHEN ta_slot = # THEN '" + code + L"' ELSE ta_ind_# END ind_#,")
           + ForSlots(L" CASE WHEN ta_slot = # THEN " + templateKey + L" ELSE ta_val_# END val_#", L",")
           + L" FROM (SELECT oo.*, ta.*, CASE" + ForSlots(L"  WHEN ta_ind_# IS NULL OR ta_ind_# = '' THEN #")
           + L"  END ta_slot  FROM dwh.qv_obj_object oo  LEFT JOIN dwh.qv_table_attributes ta"
             L"  ON oo_obj_key = ta_obj_key AND ta_type = 'L'  WHERE oo_obj_key = 5 ) src ) src "
             L"ON (tgt.ta_obj_key = oo_obj_key AND tgt.ta_type = 'L' AND src.ta_obj_key IS NOT NULL) "
             L"WHEN MATCHED THEN UPDATE SET "
           + ForSlots(L"    ta_text_# = text_#, ") + ForSlots(L"    ta_ind_# = ind_#, ")
           + ForSlots(L"    ta_val_# = val_#", L", ", L" ")
           + L"WHEN NOT MATCHED THEN INSERT (ta_obj_key, ta_type, ta_ind_1, ta_val_1) VALUES (oo_obj_key, 'L', '" + code
           + L"', " + templateKey + L");";
}

// Reads all twelve ind columns, the read a load-script set issues before clearing and adding.
const std::wstring SlotRead = L"SELECT " + ForSlots(L"ta_ind_#", L", ")
                              + L" FROM dwh.qv_table_attributes WHERE ta_obj_key = 5 AND ta_type = 'L';";
} // namespace

TEST(TemplateLinkTextTest, TableObjectReadsAndWritesTheLinkRow)
{
    auto statement = std::make_shared<RecordingStatement>();
    ObjTableTemLinkTable table({L"dwh.", L";", DatabaseTeradata}, statement);
    // Custom links use code '2', and with no rows recorded the read yields nothing.
    EXPECT_FALSE(table.GetCustomTemplateLink(5));
    // Load-script links use code '4': the slots are read, then cleared and added inside a
    // transaction, and the key -8 goes into the text as is.
    table.SetLoadScriptTemplateLink(5, -8);
    // An absent key for update links, code '1', only clears, with no slot read.
    table.SetUpdateTemplateLink(5, std::nullopt);
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"SELECT CASE" + ForSlots(L" WHEN ta_ind_# = '2' THEN ta_val_#")
                      + L" ELSE NULL END template_key FROM dwh.qv_table_attributes WHERE ta_obj_key = 5 AND "
                        L"ta_type = 'L';",
                  SlotRead, L"BEGIN TRANSACTION;", ClearText(L"4"), AddText(L"4", L"-8"), L"END TRANSACTION;",
                  ClearText(L"1")}));
    EXPECT_TRUE(statement->bound.empty());
}

TEST(TemplateLinkTextTest, SourceMappingKeepsTwoColumns)
{
    auto statement = std::make_shared<RecordingStatement>();
    ObjSourceMappingTemLinkTable table({L"dw.", L""}, statement);
    EXPECT_FALSE(table.GetUpdateTemplateLink(3));
    // Each set merges one column, and when no attribute row exists it inserts one holding just
    // that column; an absent key writes NULL.
    table.SetCustomTemplateLink(3, 12);
    table.SetUpdateTemplateLink(3, std::nullopt);
    const std::wstring merge =
        L"MERGE INTO dw.qv_source_mapping_att tgt USING (SELECT * FROM dw.qv_source_mapping_tab LEFT JOIN "
        L"dw.qv_source_mapping_att ON smt_source_mapping_key = sma_source_mapping_key WHERE smt_source_mapping_key "
        L"= 3) src ON (tgt.sma_source_mapping_key = smt_source_mapping_key AND src.sma_source_mapping_key IS NOT "
        L"NULL) WHEN MATCHED THEN UPDATE SET ";
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"SELECT sma_update_template_key FROM dw.qv_source_mapping_att WHERE sma_source_mapping_key = 3",
                  merge
                      + L"sma_custom_template_key = 12 WHEN NOT MATCHED THEN INSERT (sma_source_mapping_key, "
                        L"sma_custom_template_key) VALUES (smt_source_mapping_key, 12)",
                  merge
                      + L"sma_update_template_key = NULL WHEN NOT MATCHED THEN INSERT (sma_source_mapping_key, "
                        L"sma_update_template_key) VALUES (smt_source_mapping_key, NULL)"}));

    statement->texts.clear();
    // Source mappings have no load-script column, so both calls throw and record no text.
    EXPECT_EQ(ErrorOf([&] { table.GetLoadScriptTemplateLink(3); }),
              "Load-script template links are not present in source mappings.");
    EXPECT_EQ(ErrorOf([&] { table.SetLoadScriptTemplateLink(3, 1); }),
              "Load-script template links are not present in source mappings.");
    EXPECT_TRUE(statement->texts.empty());
}

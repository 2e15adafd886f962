/*
 * Checks the SQL texts that ObjGenTextTable and ObjGenTextTableTeradata hand to a
 * RecordingStatement when a generation text is written and read. It also checks that invalid
 * requests throw before any text is recorded. Each table is built from a context of schema prefix,
 * terminator and, for the portable class, a database kind. The recorded texts are compared in the
 * order they were sent. Values are written inline, so each quote in a text appears doubled, as in
 * 'it''s'.
 */
#include "../RecordingStatement.h"
#include "DaoLib/organisation/ObjGenTextTable.h"
#include "DaoLib/organisation/ObjGenTextTableTeradata.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

TEST(GenerationTextTest, GenerationTextOfATableObject)
{
    auto statement = std::make_shared<RecordingStatement>();
    // The Db2 kind makes the write one BEGIN ATOMIC block, recorded as a single text. The block
    // holds the base UPDATE and the MERGE of the object's 'P' attribute row.
    ObjGenTextTable table({L"DWH.", L";", DatabaseDb2}, statement);
    table.SetGenSpec(8, 100, L'1', L"it's");
    // The read is recorded after the write as a plain SELECT of lt_gen_spec, and here it returns
    // an empty text.
    EXPECT_EQ(table.GetGenSpec(8, 100, L'1'), L"");
    // A short text makes the MERGE set ta_text_6 and ta_text_7 to '', so a shorter write clears
    // what a longer one left there. The MERGE source is the object row, so an attribute row is
    // only made for an existing object.
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"BEGIN ATOMIC\nUPDATE DWH.qv_load_tab SET lt_gen_spec = 'it''s' WHERE lt_obj_key = 100;\n"
                  L"MERGE INTO DWH.qv_table_attributes tgt USING (SELECT oo_obj_key, ta_obj_key FROM DWH.qv_obj_object "
                  L"LEFT JOIN DWH.qv_table_attributes ON ta_obj_key = oo_obj_key AND ta_type = 'P' WHERE oo_obj_key = "
                  L"100) src ON (src.ta_obj_key IS NOT NULL AND tgt.ta_obj_key = oo_obj_key AND tgt.ta_type = 'P') "
                  L"WHEN MATCHED THEN UPDATE SET ta_text_6 = '', ta_text_7 = '' WHEN NOT MATCHED THEN INSERT "
                  L"(ta_obj_key, ta_type, ta_text_6, ta_text_7) VALUES (oo_obj_key, 'P', '', '');\nEND;",
                  L"SELECT lt_gen_spec FROM DWH.qv_load_tab WHERE lt_obj_key = 100;"}));
}

TEST(GenerationTextTest, CustomGenerationTextOfASourceMapping)
{
    auto statement = std::make_shared<RecordingStatement>();
    // The Teradata variant takes only prefix and terminator and sends each statement as its own
    // text.
    ObjGenTextTableTeradata table({L"dwh.", L";"}, statement);
    // Operation '2' writes the custom text to the _xat row alone: one MERGE with no transaction,
    // its two extension columns set to ''.
    table.SetGenSpec(69, 7, L'2', L"x");
    // Reading operation '2' selects only smx_custom_gen_spec.
    table.GetGenSpec(69, 7, L'2');
    // Operation '1' sends four separate texts: BEGIN TRANSACTION, the base UPDATE of smt_gen_spec,
    // the MERGE of the _att extension columns and END TRANSACTION.
    table.SetGenSpec(69, 7, L'1', L"y");
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"MERGE INTO dwh.qv_source_mapping_xat tgt USING (SELECT smt_source_mapping_key, "
                  L"smx_source_mapping_key FROM dwh.qv_source_mapping_tab LEFT JOIN dwh.qv_source_mapping_xat ON "
                  L"smx_source_mapping_key = smt_source_mapping_key WHERE smt_source_mapping_key = 7) src ON "
                  L"(src.smx_source_mapping_key IS NOT NULL AND tgt.smx_source_mapping_key = smt_source_mapping_key) "
                  L"WHEN MATCHED THEN UPDATE SET smx_custom_gen_spec = 'x', smx_custom_gen_spec_extend_1 = '', "
                  L"smx_custom_gen_spec_extend_2 = '' WHEN NOT MATCHED THEN INSERT (smx_source_mapping_key, "
                  L"smx_custom_gen_spec, smx_custom_gen_spec_extend_1, smx_custom_gen_spec_extend_2) VALUES "
                  L"(smt_source_mapping_key, 'x', '', '');",
                  L"SELECT smx_custom_gen_spec FROM dwh.qv_source_mapping_xat WHERE smx_source_mapping_key = 7;",
                  L"BEGIN TRANSACTION;",
                  L"UPDATE dwh.qv_source_mapping_tab SET smt_gen_spec = 'y' WHERE smt_source_mapping_key = 7;",
                  L"MERGE INTO dwh.qv_source_mapping_att tgt USING (SELECT smt_source_mapping_key, "
                  L"sma_source_mapping_key FROM dwh.qv_source_mapping_tab LEFT JOIN dwh.qv_source_mapping_att ON "
                  L"sma_source_mapping_key = smt_source_mapping_key WHERE smt_source_mapping_key = 7) src ON "
                  L"(src.sma_source_mapping_key IS NOT NULL AND tgt.sma_source_mapping_key = smt_source_mapping_key) "
                  L"WHEN MATCHED THEN UPDATE SET sma_gen_spec_extend_1 = '', sma_gen_spec_extend_2 = '' WHEN NOT "
                  L"MATCHED THEN INSERT (sma_source_mapping_key, sma_gen_spec_extend_1, sma_gen_spec_extend_2) VALUES "
                  L"(smt_source_mapping_key, '', '');",
                  L"END TRANSACTION;"}));
}

TEST(GenerationTextTest, RefusedBeforeAnythingRuns)
{
    auto statement = std::make_shared<RecordingStatement>();
    ObjGenTextTable table({L"dw.", L"", DatabaseOracle}, statement);
    // Both an absent operation and '3' are refused, for writes and reads alike.
    for (const std::optional<wchar_t> operation : {std::optional<wchar_t>{}, std::optional<wchar_t>{L'3'}})
    {
        EXPECT_EQ(ErrorOf([&] { table.SetGenSpec(8, 1, operation, L"x"); }), "invalid operation type");
        EXPECT_EQ(ErrorOf([&] { table.GetGenSpec(8, 1, operation); }), "invalid operation type");
    }
    // The text is one character past the limit, 11992 against 11991, and the message names the key
    // and both counts.
    EXPECT_EQ(ErrorOf([&] { table.SetGenSpec(8, 1, L'1', std::wstring(11992, L'x')); }),
              "The generation text of key 1 has 11992 characters; at most 11991 can be stored");
    // Object type 3 has no base table for operation '1', so that write throws logic_error.
    EXPECT_THROW(table.SetGenSpec(3, 1, L'1', L"x"), std::logic_error) << "a host script has no header table";
    // This shows that every refusal above came before any SQL was recorded.
    EXPECT_TRUE(statement->texts.empty());
    // Runs after the emptiness check, so for operation '2' only the absence of a throw is checked.
    EXPECT_NO_THROW(table.SetGenSpec(3, 1, L'2', L"x")) << "the custom generation text is kept for any object";
}

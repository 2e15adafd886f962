/*
 * Checks the SQL texts built by the stage-column table variants and three fixed-query classes.
 * They run over one RecordingStatement, which records each text and hands back preset rows in
 * order. InsertColumnList, SelectColumns and InsertValues hold the long column and value lists
 * once. Each expected text therefore names only its own frame: how a variant gets the new key,
 * which WHERE clause a lookup uses, and how quotes are doubled.
 */
#include "../RecordingStatement.h"
#include "DaoLib/stage/StageColNames.h"
#include "DaoLib/stage/StageColSourceTables.h"
#include "DaoLib/stage/StageColTableDb2.h"
#include "DaoLib/stage/StageColTableOracle.h"
#include "DaoLib/stage/StageColTableSqlServer.h"
#include "DaoLib/stage/StageColTableTeradata.h"
#include "DaoLib/stage/StageTabKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// The 48 insert columns in order, from sc_obj_key to sc_ind_1; the key column sc_col_key is not
// among them.
const std::wstring InsertColumnList =
    L"sc_obj_key, sc_col_name, sc_display_name, sc_data_type, sc_nulls_flag, sc_numeric_flag, sc_additive_flag, "
    L"sc_attribute_flag, sc_format, sc_src_table, sc_src_column, sc_src_strategy, sc_order, sc_key_type, "
    L"sc_join_flag, sc_business_key_ind, sc_attributes, sc_transform_type, sc_transform_model, sc_transform_code, "
    L"sc_doc_1, sc_doc_2, sc_doc_3, sc_doc_4, sc_doc_5, sc_doc_6, sc_doc_7, sc_doc_8, sc_doc_9, sc_doc_10, "
    L"sc_doc_11, sc_doc_12, sc_doc_13, sc_doc_14, sc_doc_15, sc_doc_16, sc_primary_index_ind, sc_default_value, "
    L"sc_case_flag, sc_title, sc_compress_flag, sc_compress_value, sc_comments, sc_col_type, sc_update_flag, "
    L"sc_display_type, sc_pre_join_source, sc_ind_1";
// substr(10) drops the ten characters of "sc_obj_key", so the select list reads "sc_obj_key,
// sc_col_key, sc_col_name, ...".
const std::wstring SelectColumns = L"sc_obj_key, sc_col_key" + InsertColumnList.substr(10);

IStageColTable::Values SomeValues()
{
    IStageColTable::Values values;
    // The apostrophe checks quote doubling: the texts must hold 'O''Brien'.
    values.sc_col_name = L"O'Brien";
    values.sc_order = -3;
    values.sc_ind_1 = L"Y";
    return values;
}

// 5 and the 47 values of SomeValues: eleven texts, the order, thirty-five texts.
std::wstring MakeInsertValues()
{
    // Unset text values are written as the empty literal '', not as NULL.
    std::wstring values = L"5, 'O''Brien', ";
    for (int i = 0; i < 10; ++i)
        values += L"'', ";
    values += L"-3, ";
    for (int i = 0; i < 34; ++i)
        values += L"'', ";
    // The closing ) ends the VALUES list; in the Db2 text the extra ) after it closes FINAL TABLE
    // (.
    return values + L"'Y')";
}

const std::wstring InsertValues = MakeInsertValues();
} // namespace

TEST(StageColTableTextTest, EachVariantReadsTheNewKeyFromItsInsert)
{
    auto statement = std::make_shared<RecordingStatement>();
    StageColTableSqlServer sqlServer({L"dbo.", L";"}, statement);
    StageColTableDb2 db2({L"DWH.", L";"}, statement);
    StageColTableOracle oracle({L"dw.", L""}, statement);
    StageColTableTeradata teradata({L"dwh.", L";"}, statement);
    // One read-back value per insert, consumed in call order; the fifth insert finds none left and
    // so returns -1.
    statement->rows = {41, 42, 43, 44};
    EXPECT_EQ(sqlServer.Insert(5, SomeValues()), 41);
    EXPECT_EQ(db2.Insert(5, SomeValues()), 42);
    EXPECT_EQ(oracle.Insert(5, SomeValues()), 43);
    EXPECT_EQ(teradata.Insert(5, SomeValues()), 44);
    EXPECT_EQ(oracle.Insert(5, SomeValues()), -1) << "no row read back";
    // Oracle takes the key from the sequence's nextval inside the insert and reads it back with
    // currval in a second text.
    const std::wstring oracleInsert = L"INSERT INTO dw.qv_stage_col (sc_col_key, " + InsertColumnList
                                      + L") VALUES (dw.qv_stage_col_seq.nextval, " + InsertValues;
    // SqlServer catches the key through OUTPUT into a table variable, with NOCOUNT around the
    // insert. Db2 selects it from FINAL TABLE of the insert. Teradata inserts a NULL key inside a
    // locked transaction, then reads the key back by object key and case-insensitive column name.
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO "
                                         L"dbo.qv_stage_col ("
                                             + InsertColumnList + L") OUTPUT INSERTED.sc_col_key INTO @keys VALUES ("
                                             + InsertValues + L";\nSET NOCOUNT OFF;\nSELECT k FROM @keys;",
                                         L"SELECT sc_col_key FROM FINAL TABLE (INSERT INTO DWH.qv_stage_col ("
                                             + InsertColumnList + L") VALUES (" + InsertValues + L");",
                                         oracleInsert, L"SELECT dw.qv_stage_col_seq.currval FROM dual",
                                         L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_stage_col FOR WRITE;",
                                         L"INSERT INTO dwh.qv_stage_col (sc_col_key, " + InsertColumnList
                                             + L") VALUES (NULL, " + InsertValues + L";",
                                         L"SELECT sc_col_key FROM dwh.qv_stage_col WHERE sc_obj_key = 5 AND "
                                         L"UPPER(sc_col_name) = UPPER('O''Brien');",
                                         L"END TRANSACTION;", oracleInsert,
                                         L"SELECT dw.qv_stage_col_seq.currval FROM dual"}));
    // Every value appears in the texts as a literal, and nothing has been recorded as bound.
    EXPECT_TRUE(statement->bound.empty());
}

TEST(StageColTableTextTest, LookUpsUpdateAndDeletes)
{
    auto statement = std::make_shared<RecordingStatement>();
    StageColTableTeradata table({L"dwh.", L";"}, statement);
    table.GetByObjKey(5);
    table.GetByColKey(-6);
    table.GetByColName(L"O'Brien");
    table.GetByDisplayName(L"d");
    table.GetByKeyType(L"a");
    table.GetByBusinessKeyInd(L"y");
    table.GetByObjKeyAndColName(5, L"c");
    // The apostrophe key type is doubled inside the IN list: ('A','''').
    table.GetByObjKeyAndKeyTypes(5, {L'A', L'\''});
    // An empty key-type list returns an empty set without recording any text; the expected list
    // has no entry for it.
    EXPECT_TRUE(table.GetByObjKeyAndKeyTypes(5, {}).IsEmpty());
    table.UpdateByColKey(9, 5, SomeValues());
    table.DeleteByObjKey(5);
    table.DeleteByColKey(6);
    // Likewise, an empty key list reports success without a text, while listed keys are joined
    // with bare commas: IN (5,-3,12).
    EXPECT_TRUE(table.DeleteByColKeys({}));
    table.DeleteByColKeys({5, -3, 12});
    table.DeleteByColName(L"O'Brien");
    table.DeleteByDisplayName(L"d");
    table.DeleteByKeyType(L"a");
    table.DeleteByBusinessKeyInd(L"y");
    const std::wstring select = L"SELECT " + SelectColumns + L"\nFROM dwh.qv_stage_col\nWHERE ";
    const std::wstring remove = L"DELETE FROM dwh.qv_stage_col WHERE ";
    // "name = value" for the 47 names and values, which hold no ", " of their own.
    const auto split = [](const std::wstring& list) {
        std::vector<std::wstring> items;
        // next is clamped to the size when no separator is left, and at <= size lets the last item
        // through. For "a, b" this gives "a" (at 0, next 1) and "b" (at 3, next 4); at then
        // becomes 6 and the loop ends.
        for (std::size_t at = 0, next = 0; at <= list.size(); at = next + 2)
        {
            next = std::min(list.find(L", ", at), list.size());
            items.push_back(list.substr(at, next - at));
        }
        return items;
    };
    // substr(12) drops "sc_obj_key, ", leaving the 47 names that follow it.
    const std::vector<std::wstring> names = split(InsertColumnList.substr(12));
    // Drops the leading "5, " and the final ), leaving the 47 values in the same order as the
    // names.
    const std::vector<std::wstring> values = split(InsertValues.substr(3, InsertValues.size() - 4));
    ASSERT_EQ(names.size(), 47U);
    ASSERT_EQ(values.size(), 47U);
    // Each name = value pair follows four spaces if it is first, or a comma and five spaces if
    // not, matching the expected text exactly.
    std::wstring update = L"UPDATE dwh.qv_stage_col SET ";
    for (std::size_t i = 0; i < names.size(); ++i)
        update += (i == 0 ? L"    " : L",     ") + names[i] + L" = " + values[i];
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  select + L"sc_obj_key = 5;", select + L"sc_col_key = -6;",
                  select + L"UPPER(sc_col_name) = UPPER('O''Brien');", select + L"UPPER(sc_display_name) = UPPER('d');",
                  select + L"UPPER(sc_key_type) = UPPER('a');", select + L"UPPER(sc_business_key_ind) = UPPER('y');",
                  select + L"sc_obj_key = 5 AND UPPER(sc_col_name) = UPPER('c');",
                  select + L"sc_obj_key = 5 AND sc_key_type IN ('A','''');", update + L" WHERE sc_col_key = 9;",
                  remove + L"sc_obj_key = 5;", remove + L"sc_col_key = 6;", remove + L"sc_col_key IN (5,-3,12);",
                  remove + L"UPPER(sc_col_name) = UPPER('O''Brien');", remove + L"UPPER(sc_display_name) = UPPER('d');",
                  remove + L"UPPER(sc_key_type) = UPPER('a');", remove + L"UPPER(sc_business_key_ind) = UPPER('y');"}));
}

TEST(StageColTableTextTest, FixedQueries)
{
    auto statement = std::make_shared<RecordingStatement>();
    // Each class is a temporary used for one call; all share the recording statement, so their
    // texts land in call order.
    StageColNames(std::pair{std::wstring(L"dwh."), std::wstring(L";")}, statement).GetBySourceColumn(7, L"o'id");
    StageTabKeys(std::pair{std::wstring(L"dwh."), std::wstring(L";")}, statement).GetAll();
    StageColSourceTables(std::pair{std::wstring(L"dwh."), std::wstring(L";")}, statement).GetByObjKey(-7);
    // StageColNames joins stage columns, stage tables and objects with a case-insensitive
    // source-column match; StageTabKeys and StageColSourceTables put their terminator on a line of
    // its own.
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"SELECT oo_type_key, oo_name, sc_col_name\nFROM dwh.qv_stage_col, dwh.qv_stage_tab, "
                  L"dwh.qv_obj_object\nWHERE UPPER(sc_src_column) = UPPER('o''id')\nAND sc_obj_key = st_obj_key\n"
                  L"AND st_obj_key = oo_obj_key\nAND sc_obj_key = 7;",
                  L"SELECT st_obj_key\nFROM dwh.qv_stage_tab\n;",
                  L"SELECT DISTINCT sc_src_table, oo_type_key\nFROM dwh.qv_stage_col\nJOIN dwh.qv_obj_object\n"
                  L"  ON UPPER(oo_name) = UPPER(sc_src_table)\nWHERE sc_obj_key = -7\n;"}));
}

/*
 * Runs each TableAttributesTable operation against a fresh RecordingStatement and compares the SQL
 * texts it records. A case's `rows` are loaded into the statement before the run. They decide what
 * the read inside an upsert finds, and so whether an INSERT or an UPDATE follows. After each case
 * the statement must hold no bindings. Separate tests check that an empty terminator ends Oracle
 * texts and that an unknown property scope throws before any statement runs.
 */
#include "../RecordingStatement.h"
#include "DaoLib/stage/TableAttributesTable.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// The 38 columns in table order, written out rather than taken from the row record.
std::wstring AllColumns(const std::wstring& lead = L"")
{
    // `lead` is put before every column name. The order is key, type, then 12 each of text,
    // indicator and value columns: 2 + 3 × 12 = 38.
    std::wstring list = lead + L"ta_obj_key, " + lead + L"ta_type";
    for (const wchar_t* kind : {L"ta_text_", L"ta_ind_", L"ta_val_"})
        for (int i = 1; i <= 12; ++i)
            list += L", " + lead + kind + std::to_wstring(i);
    return list;
}

// A named operation, the call that runs it and the texts it must record. An empty `expected` means
// the call executes nothing.
struct Case
{
    std::string operation;
    std::function<void(ITableAttributesTable&)> run;
    std::vector<std::wstring> expected;
    // Rows the recording statement hands out to reads (one element per row).
    std::deque<SQLINTEGER> rows = {};
};

// Builds the case table. The shared column sets are captured by copy in the lambdas that use them.
std::vector<Case> Cases()
{
    // The optional arrays are zero-based while the column names are one-based, so ta_text[1]
    // renders as ta_text_2 and ta_val[0] as ta_val_1.
    ITableAttributesTable::OptionalColumns textAndNumber;
    textAndNumber.ta_text[1] = L"it's";
    textAndNumber.ta_val[0] = -5;
    // An indicator set to an empty string is still written, as ta_ind_12 = '', which sets it apart
    // from an unset one.
    ITableAttributesTable::OptionalColumns emptyIndicator;
    emptyIndicator.ta_ind[11] = L"";
    const std::wstring select = L"SELECT " + AllColumns() + L"\nFROM dwh.qv_table_attributes\n";
    // Both upserts first read the global row, object key 0 with type 'M'.
    const std::wstring globalRead = select + L"WHERE ta_obj_key = 0 AND ta_type = 'M';";
    return {
        {"Insert nothing optional",
         [](ITableAttributesTable& t) { t.Insert(17, L"L", {}); },
         {L"INSERT INTO dwh.qv_table_attributes (ta_obj_key, ta_type) VALUES (17, 'L');"}},
        {"Insert a text and a number",
         [=](ITableAttributesTable& t) { t.Insert(-3, L"O'", textAndNumber); },
         {L"INSERT INTO dwh.qv_table_attributes (ta_obj_key, ta_type, \n    ta_text_2, \n    ta_val_1) "
          L"VALUES (-3, 'O''', \n    'it''s', \n    -5);"}},
        {"UpsertGlobalAttributes new, without ind6",
         [](ITableAttributesTable& t) {
             // With no rows queued the read finds nothing, so an INSERT follows. std::nullopt for
             // the sixth indicator is written as NULL, and the lone quote "'" becomes ''''.
             t.UpsertGlobalAttributes(L"a'", L"b", L"", L"d", 1, -2, 3, L"Y", L"N", L"'", L"Y", std::nullopt, L"N");
         },
         {globalRead,
          L"INSERT INTO dwh.qv_table_attributes(ta_obj_key, ta_type, ta_text_1, ta_text_2, ta_text_3, ta_text_4, "
          L"ta_val_1, ta_val_2, ta_val_3, ta_ind_1, ta_ind_2, ta_ind_3, ta_ind_4, ta_ind_6, ta_ind_7) VALUES (0, "
          L"'M', 'a''', 'b', '', 'd', 1, -2, 3, 'Y', 'N', '''', 'Y', NULL, 'N');"}},
        {"UpsertGlobalAttributes existing, with ind6",
         [](ITableAttributesTable& t) {
             // This case queues one row (the `{0}` below), so the read finds the global row and an
             // UPDATE follows. The expected text places ta_ind_7 before ta_ind_6.
             t.UpsertGlobalAttributes(L"a", L"b", L"c", L"d", 1, 2, 3, L"Y", L"N", L"Y", L"N", L"6", L"7");
         },
         {globalRead, L"UPDATE dwh.qv_table_attributes SET\n    ta_text_1 = 'a',\n    ta_text_2 = 'b',\n"
                      L"    ta_text_3 = 'c',\n    ta_text_4 = 'd',\n    ta_val_1 = 1,\n    ta_val_2 = 2,\n"
                      L"    ta_val_3 = 3,\n    ta_ind_1 = 'Y',\n    ta_ind_2 = 'N',\n    ta_ind_3 = 'Y',\n"
                      L"    ta_ind_4 = 'N',\n    ta_ind_7 = '7',\n    ta_ind_6 = '6'\n"
                      L"WHERE ta_obj_key = 0 AND ta_type = 'M';"},
         {0}},
        {"CopyToVersion",
         [](ITableAttributesTable& t) { t.CopyToVersion(4, 900); },
         {L"INSERT INTO dwh.qv_table_attributes_v (ta_version_no, " + AllColumns() + L") SELECT 4, " + AllColumns()
          + L" FROM dwh.qv_table_attributes WHERE ta_obj_key = 900;"}},
        {"GetByObjKeyAndType",
         [](ITableAttributesTable& t) { t.GetByObjKeyAndType(-1, L"Y'"); },
         {select + L"WHERE ta_obj_key = -1 AND ta_type = 'Y''';"}},
        {"UpdateByObjKeyAndType",
         [=](ITableAttributesTable& t) { t.UpdateByObjKeyAndType(5, L"P", textAndNumber); },
         {L"UPDATE dwh.qv_table_attributes SET\n    ta_text_2 = 'it''s', \n    ta_val_1 = -5\n"
          L"WHERE ta_obj_key = 5 AND ta_type = 'P';"}},
        {"UpdateByObjKeyAndType empty text",
         [=](ITableAttributesTable& t) { t.UpdateByObjKeyAndType(5, L"P", emptyIndicator); },
         {L"UPDATE dwh.qv_table_attributes SET\n    ta_ind_12 = ''\nWHERE ta_obj_key = 5 AND ta_type = 'P';"}},
        {"UpdateByObjKeyAndType nothing set",
         [](ITableAttributesTable& t) { t.UpdateByObjKeyAndType(5, L"P", {}); },
         {}},
        {"SetText1ByObjKeyAndType",
         [](ITableAttributesTable& t) { t.SetText1ByObjKeyAndType(8, L"T", L"x'y"); },
         {L"UPDATE dwh.qv_table_attributes SET     ta_text_1 = 'x''y' WHERE ta_obj_key = 8 AND ta_type = 'T';"}},
        {"UpsertGlobalText10 new",
         [](ITableAttributesTable& t) { t.UpsertGlobalText10(L"t'10"); },
         {globalRead,
          L"INSERT INTO dwh.qv_table_attributes(ta_obj_key, ta_type, ta_text_10) VALUES (0, 'M', 't''10');"}},
        {"UpsertGlobalText10 existing",
         [](ITableAttributesTable& t) { t.UpsertGlobalText10(L"t10"); },
         {globalRead, L"UPDATE dwh.qv_table_attributes SET\n    ta_text_10 = 't10'\n"
                      L"WHERE ta_obj_key = 0 AND ta_type = 'M';"},
         {0}},
        {"DeleteByObjKey",
         [](ITableAttributesTable& t) { t.DeleteByObjKey(-7); },
         {L"DELETE FROM dwh.qv_table_attributes WHERE ta_obj_key = -7;"}},
        {"DeleteByObjKeyAndType",
         [](ITableAttributesTable& t) { t.DeleteByObjKeyAndType(7, L"A"); },
         {L"DELETE FROM dwh.qv_table_attributes WHERE ta_obj_key = 7 AND ta_type = 'A';"}},
        {"HasPropertyRowsForKey",
         [](ITableAttributesTable& t) {
             // Each scope maps to its own value column: ConnectionProperties to ta_val_1,
             // LoadTableProperties to ta_val_2 and ColumnProperties to ta_val_3. All three also
             // require ta_type = 'N'.
             t.HasPropertyRowsForKey(1, L"ConnectionProperties");
             t.HasPropertyRowsForKey(2, L"LoadTableProperties");
             t.HasPropertyRowsForKey(5, L"ColumnProperties");
         },
         {L"SELECT " + AllColumns() + L" FROM dwh.qv_table_attributes WHERE ta_type = 'N' AND ta_val_1 = 1;",
          L"SELECT " + AllColumns() + L" FROM dwh.qv_table_attributes WHERE ta_type = 'N' AND ta_val_2 = 2;",
          L"SELECT " + AllColumns() + L" FROM dwh.qv_table_attributes WHERE ta_type = 'N' AND ta_val_3 = 5;"}},
    };
}
} // namespace

// Every case gets a fresh statement, so recorded texts and queued rows never carry over from one
// case to the next.
TEST(TableAttributesTableTextTest, EachOperationWritesItsText)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        // Rows must be queued before the call, because the upsert's read consumes them.
        statement->rows = c.rows;
        TableAttributesTable table({L"dwh.", L";"}, statement);
        c.run(table);
        EXPECT_EQ(statement->texts, c.expected);
        // Any buffer still bound here would point into memory owned by the finished operation.
        EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the operation";
    }
}

// With an empty terminator the text ends right after the WHERE clause.
TEST(TableAttributesTableTextTest, OracleTextsEndWithoutTerminator)
{
    auto statement = std::make_shared<RecordingStatement>();
    TableAttributesTable table({L"dw.", L""}, statement);
    table.DeleteByObjKey(1);
    EXPECT_EQ(statement->texts, std::vector<std::wstring>{L"DELETE FROM dw.qv_table_attributes WHERE ta_obj_key = 1"});
}

// Scope names must match exactly: an empty name, different case, a trailing space and a prefix are
// all rejected.
TEST(TableAttributesTableTextTest, UnknownScopeRaisesBeforeAnythingRuns)
{
    auto statement = std::make_shared<RecordingStatement>();
    TableAttributesTable table({L"dwh.", L";"}, statement);
    for (const wchar_t* scope : {L"", L"columnproperties", L"ColumnProperties ", L"Column"})
        EXPECT_THROW(table.HasPropertyRowsForKey(5, scope), std::invalid_argument);
    // The message quotes the bad scope in brackets and lists the three accepted names.
    EXPECT_EQ(ErrorOf([&] { table.HasPropertyRowsForKey(5, L"Columns"); }),
              "Unknown property scope [Columns]: expected ConnectionProperties, LoadTableProperties or "
              "ColumnProperties");
    // The check happens before any text is built or run.
    EXPECT_TRUE(statement->texts.empty()) << "no statement, empty or not, was executed";
}

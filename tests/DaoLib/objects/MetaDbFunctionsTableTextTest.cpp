/*
 * Checks the SQL text that each dialect's functions-table class writes, using CheckTexts to run an
 * action on a class built with a schema prefix and terminator and compare the recorded texts with
 * the expected list. One sample function, whose name holds a quote and whose timestamp has a
 * nine-digit fraction, goes through Insert and UpdateByFuncKey in all four dialects. This shows
 * how each dialect escapes text, returns the new key and formats the timestamp. The Teradata run
 * also covers the reading, renaming and deleting methods, and a last test shows that an invalid
 * timestamp is refused before any text is sent.
 */
#include "DaoLib/objects/MetaDbFunctionsTableDb2.h"
#include "DaoLib/objects/MetaDbFunctionsTableOracle.h"
#include "DaoLib/objects/MetaDbFunctionsTableSqlServer.h"
#include "DaoLib/objects/MetaDbFunctionsTableTeradata.h"
#include "TextCases.h"

#include <gtest/gtest.h>

using namespace Quorvelant::Dao;

namespace
{
// The name TRIM' appears as 'TRIM''' in every expected text, and the negative order is written as
// -2 without quotes.
MetaDbFunction Function()
{
    MetaDbFunction f;
    f.name = L"TRIM'";
    f.setName = L"Set";
    f.dbName = L"Db";
    f.group = L"Text";
    f.groupOrder = 1;
    f.funcOrder = -2;
    f.description = L"d";
    f.syntax = L"s";
    f.model = L"m";
    f.defColStart = 3;
    f.defColEnd = 4;
    // The fraction 123456789 is cut, not rounded, to each dialect's precision. SqlServer and
    // Teradata write .123 and Db2 writes .1234567, where rounding would give .1234568. Oracle's
    // TO_DATE keeps only whole seconds.
    f.updated = {2021, 3, 4, 5, 6, 7, 123456789};
    return f;
}

// Column order shared by every dialect's insert; the Oracle and Teradata texts put mdf_func_key in
// front of it.
const std::wstring InsertColumns =
    L"mdf_name, mdf_set_name, mdf_db_name, mdf_group, mdf_group_order, mdf_func_order, "
    L"mdf_description, mdf_syntax, mdf_model, mdf_def_col_start, mdf_def_col_end, mdf_updated";
// Literals up to mdf_def_col_end; each dialect appends its own timestamp and closing text.
const std::wstring Values = L"'TRIM''', 'Set', 'Db', 'Text', 1, -2, 'd', 's', 'm', 3, 4, ";
const std::wstring Assignments = L"mdf_name = 'TRIM''', mdf_set_name = 'Set', mdf_db_name = 'Db', mdf_group = 'Text', "
                                 L"mdf_group_order = 1, mdf_func_order = -2, mdf_description = 'd', mdf_syntax = 's', "
                                 L"mdf_model = 'm', mdf_def_col_start = 3, mdf_def_col_end = 4, mdf_updated = ";
} // namespace

TEST(MetaDbFunctionsTableTextTest, InsertAndUpdateWriteTheTimestampOfTheirDatabase)
{
    const auto insert = [](IMetaDbFunctionsTable& t) { t.Insert(Function()); };
    const auto update = [](IMetaDbFunctionsTable& t) { t.UpdateByFuncKey(9, Function()); };
    // SqlServer returns the new key in one batch, through OUTPUT into a table variable, with
    // NOCOUNT on around the insert so no row-count message precedes the final SELECT of @keys.
    CheckTexts<MetaDbFunctionsTableSqlServer, IMetaDbFunctionsTable>(
        {{"Insert",
          insert,
          {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_meta_db_functions (" + InsertColumns
           + L") OUTPUT INSERTED.mdf_func_key INTO @keys VALUES (" + Values
           + L"'2021-03-04 05:06:07.123');\nSET NOCOUNT OFF;\nSELECT k FROM @keys;"}},
         {"UpdateByFuncKey",
          update,
          {L"UPDATE dbo.qv_meta_db_functions SET " + Assignments
           + L"'2021-03-04 05:06:07.123' WHERE mdf_func_key = "
             L"9;"}}},
        {L"dbo.", L";"});
    // Db2 gets the generated key from the same statement by selecting from FINAL TABLE of the
    // insert.
    CheckTexts<MetaDbFunctionsTableDb2, IMetaDbFunctionsTable>(
        {{"Insert",
          insert,
          {L"SELECT mdf_func_key FROM FINAL TABLE (INSERT INTO DWH.qv_meta_db_functions (" + InsertColumns
           + L") VALUES (" + Values + L"'2021-03-04 05:06:07.1234567'));"}},
         {"UpdateByFuncKey",
          update,
          {L"UPDATE DWH.qv_meta_db_functions SET " + Assignments
           + L"'2021-03-04 05:06:07.1234567' WHERE mdf_func_key = 9;"}}},
        {L"DWH.", L";"});
    // Oracle needs two texts: the insert takes nextval from the schema's sequence, then a select
    // reads currval. Its config has an empty terminator, so no text ends in a semicolon.
    CheckTexts<MetaDbFunctionsTableOracle, IMetaDbFunctionsTable>(
        {{"Insert",
          insert,
          {L"INSERT INTO dw.qv_meta_db_functions (mdf_func_key, " + InsertColumns
               + L") VALUES (dw.qv_meta_db_functions_seq.nextval, " + Values
               + L"TO_DATE('2021-03-04 05:06:07', 'yyyy-mm-dd hh24:mi:ss'))",
           L"SELECT dw.qv_meta_db_functions_seq.currval FROM dual"}},
         {"UpdateByFuncKey",
          update,
          {L"UPDATE dw.qv_meta_db_functions SET " + Assignments
           + L"TO_DATE('2021-03-04 05:06:07', 'yyyy-mm-dd hh24:mi:ss') WHERE mdf_func_key = 9"}}},
        {L"dw.", L""});
    // Column list of the Teradata read methods; each case appends its own WHERE clause and
    // terminator.
    const std::wstring select = L"SELECT mdf_func_key, mdf_name, mdf_set_name, mdf_db_name, mdf_group, "
                                L"mdf_group_order, mdf_func_order, mdf_description, mdf_syntax, mdf_model, "
                                L"mdf_def_col_start, mdf_def_col_end, mdf_updated FROM dwh.qv_meta_db_functions";
    // Called without a config, yet the expected texts use dwh. and ;. The insert sends NULL for
    // the key and reads it back by name, set name and database name, compared in upper case,
    // inside a transaction that write-locks the table.
    CheckTexts<MetaDbFunctionsTableTeradata, IMetaDbFunctionsTable>({
        {"Insert",
         insert,
         {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_meta_db_functions FOR WRITE;",
          L"INSERT INTO dwh.qv_meta_db_functions (mdf_func_key, " + InsertColumns + L") VALUES (NULL, " + Values
              + L"'2021-03-04 05:06:07.123');",
          L"SELECT mdf_func_key FROM dwh.qv_meta_db_functions WHERE UPPER(mdf_name) = UPPER('TRIM''') AND "
          L"UPPER(mdf_set_name) = UPPER('Set') AND UPPER(mdf_db_name) = UPPER('Db');",
          L"END TRANSACTION;"}},
        {"UpdateByFuncKey",
         update,
         {L"UPDATE dwh.qv_meta_db_functions SET " + Assignments
          + L"'2021-03-04 05:06:07.123' WHERE mdf_func_key = 9;"}},
        {"GetSetNames",
         [](IMetaDbFunctionsTable& t) { t.GetSetNames(); },
         {L"SELECT DISTINCT mdf_set_name FROM dwh.qv_meta_db_functions;"}},
        {"GetDatabaseNames",
         [](IMetaDbFunctionsTable& t) { t.GetDatabaseNames(); },
         {L"SELECT DISTINCT mdf_db_name FROM dwh.qv_meta_db_functions;"}},
        {"GetByFuncKey", [](IMetaDbFunctionsTable& t) { t.GetByFuncKey(9); }, {select + L" WHERE mdf_func_key = 9;"}},
        {"GetBySetName",
         [](IMetaDbFunctionsTable& t) { t.GetBySetName(L"S'"); },
         {select + L" WHERE UPPER(mdf_set_name) = UPPER('S''') ORDER BY mdf_group_order, mdf_func_order;"}},
        {"GetByDbSetGroupAndName",
         [](IMetaDbFunctionsTable& t) { t.GetByDbSetGroupAndName(L"n", L"g", L"s'", L"d"); },
         {select
          + L" WHERE UPPER(mdf_name) = UPPER('n') AND UPPER(mdf_group) = UPPER('g') AND UPPER(mdf_set_name) = "
            L"UPPER('s''') AND UPPER(mdf_db_name) = UPPER('d');"}},
        {"RenameSet",
         [](IMetaDbFunctionsTable& t) { t.RenameSet(L"o'", L"n"); },
         {L"UPDATE dwh.qv_meta_db_functions SET mdf_set_name = 'n' WHERE UPPER(mdf_set_name) = UPPER('o''');"}},
        {"DeleteBySetName",
         [](IMetaDbFunctionsTable& t) { t.DeleteBySetName(L"o'"); },
         {L"DELETE FROM dwh.qv_meta_db_functions WHERE UPPER(mdf_set_name) = UPPER('o''');"}},
    });
}

TEST(MetaDbFunctionsTableTextTest, AnImpossibleTimestampSendsNothing)
{
    auto statement = std::make_shared<RecordingStatement>();
    MetaDbFunctionsTableTeradata table({L"dwh.", L";"}, statement);
    MetaDbFunction f = Function();
    f.updated.month = 13;
    // Month 13 makes both methods throw std::invalid_argument. The empty record below shows the
    // timestamp is checked before any text is sent.
    EXPECT_THROW(table.Insert(f), std::invalid_argument);
    EXPECT_THROW(table.UpdateByFuncKey(1, f), std::invalid_argument);
    EXPECT_TRUE(statement->texts.empty());
}

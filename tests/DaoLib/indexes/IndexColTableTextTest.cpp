/*
 * Checks the exact SQL text that each dialect's index-column table and its versioned counterpart
 * send through a statement. Each case pairs a dialect name and an operation with a callable and
 * the ordered list of texts expected. A test builds a table over a fresh RecordingStatement, runs
 * the callable and compares the recorded texts with that list. The last test checks what
 * InsertColumn returns when a row is there to read back and when none is left.
 */
#include "../VariantTables.h"
#include "DaoLib/indexes/IndexColTableDb2.h"
#include "DaoLib/indexes/IndexColTableOracle.h"
#include "DaoLib/indexes/IndexColTableSqlServer.h"
#include "DaoLib/indexes/IndexColTableTeradata.h"
#include "DaoLib/indexes/IndexColVTableDb2.h"
#include "DaoLib/indexes/IndexColVTableOracle.h"
#include "DaoLib/indexes/IndexColVTableSqlServer.h"
#include "DaoLib/indexes/IndexColVTableTeradata.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Both factories are called below with a dialect name and a shared statement, and the result is
// dereferenced to reach the table interface; the name strings used are "SqlServer", "Db2",
// "Teradata" and "Oracle".
const auto MakeCol =
    MakeVariant<IIndexColTable, IndexColTableSqlServer, IndexColTableDb2, IndexColTableTeradata, IndexColTableOracle>;
const auto MakeVersion = MakeVariant<IIndexColVTable, IndexColVTableSqlServer, IndexColVTableDb2,
                                     IndexColVTableTeradata, IndexColVTableOracle>;

// The trailing newline lets each expected query append its own "FROM schema.table" line, and the
// version cases reuse this text after its first seven characters.
const std::wstring Select = L"SELECT ic_obj_key, ic_index_key, ic_column_no, ic_column, ic_foreign_table, "
                            L"ic_foreign_column, ic_column_order, ic_table, ic_include_flag\n";

// One expectation: expected holds every text the operation sends, in order, so an operation that
// sends a second query must list both.
struct Case
{
    std::string variant;
    std::string operation;
    std::function<void(IIndexColTable&)> run;
    std::vector<std::wstring> expected;
};

// The values are fixed at object key 12, index key 40 and column number 1 or 2. The schema prefix
// differs by dialect (dbo, DWH, dwh, dw), and only the Oracle texts end without a semicolon.
std::vector<Case> Cases()
{
    // Shared by four dialects, so the four InsertColumn cases differ only in their expected texts.
    const auto insertColumn = [](IIndexColTable& t) { t.InsertColumn(12, 40, L"CUST_ID", 1); };
    const std::wstring columnValues = L"(ic_obj_key, ic_index_key, ic_column, ic_column_no) ";
    // Teradata's second query finds the new row by index key and column number alone, with no
    // object-key filter, unlike Oracle's read-back.
    const std::wstring teradataReadBack = L"SELECT ic_obj_key FROM dwh.qv_index_col WHERE ic_index_key = 40 AND "
                                          L"ic_column_no = 1;";
    // The doubled quote in O''Brien checks that a single quote inside a value is escaped by
    // doubling, here and in the Insert and GetByObjKeyAndColumnName cases.
    const std::wstring updateTexts = L"    ic_column = 'O''Brien', "
                                     L"    ic_foreign_table = 'ft', "
                                     L"    ic_foreign_column = 'fc', "
                                     L"    ic_column_order = 'ASC', "
                                     L"    ic_table = 't', "
                                     L"    ic_include_flag = 'N' ";
    // With arguments 12, 40, 2, the expected SET writes ic_index_key = 40 and ic_column_no = 2,
    // and the WHERE clause filters on the same three values.
    const auto update = [](IIndexColTable& t) {
        t.UpdateByObjKey(12, 40, 2, L"O'Brien", L"ft", L"fc", L"ASC", L"t", L"N");
    };
    // The 99 in second place appears nowhere in the expected Oracle text: SET starts at
    // ic_column_no = 2 and WHERE uses 40 and 2.
    const auto updateByIndex = [](IIndexColTable& t) {
        t.UpdateByIndexKey(40, 99, 2, L"O'Brien", L"ft", L"fc", L"ASC", L"t", L"N");
    };
    return {
        // The row read back by the insert itself, in each dialect's way; Teradata reads it by its index and place.
        {"SqlServer",
         "InsertColumn",
         insertColumn,
         {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_index_col " + columnValues
          + L"OUTPUT INSERTED.ic_obj_key INTO @keys VALUES (12, 40, 'CUST_ID', 1);\nSET NOCOUNT OFF;\n"
            L"SELECT k FROM @keys;"}},
        {"Db2",
         "InsertColumn",
         insertColumn,
         {L"SELECT ic_obj_key FROM FINAL TABLE (INSERT INTO DWH.qv_index_col " + columnValues
          + L"VALUES (12, 40, 'CUST_ID', 1));"}},
        {"Teradata",
         "InsertColumn",
         insertColumn,
         {L"INSERT INTO dwh.qv_index_col " + columnValues + L"VALUES (12, 40, 'CUST_ID', 1);", teradataReadBack}},
        {"Oracle",
         "InsertColumn",
         insertColumn,
         {L"INSERT INTO dw.qv_index_col " + columnValues + L"VALUES (12, 40, 'CUST_ID', 1)",
          L"SELECT ic_obj_key FROM dw.qv_index_col WHERE ic_obj_key = 12 AND ic_index_key = 40 AND ic_column_no = 1"}},
        {"Teradata",
         "InsertColumnWithoutForeignKey",
         [](IIndexColTable& t) { t.InsertColumnWithoutForeignKey(12, 40, L"CUST_ID", 1); },
         {L"INSERT INTO dwh.qv_index_col (ic_obj_key, ic_index_key, ic_column, ic_column_no, ic_foreign_table, "
          L"ic_foreign_column) VALUES (12, 40, 'CUST_ID', 1, cast(null as char),cast(null as char));",
          teradataReadBack}},
        {"Teradata",
         "InsertIncludedColumn",
         [](IIndexColTable& t) { t.InsertIncludedColumn(12, 40, L"CUST_ID", 1); },
         {L"INSERT INTO dwh.qv_index_col (ic_obj_key, ic_index_key, ic_column, ic_column_no, ic_foreign_table, "
          L"ic_foreign_column, ic_include_flag) VALUES (12, 40, 'CUST_ID', 1, cast(null as char),cast(null as "
          L"char), 'Y');",
          teradataReadBack}},
        {"Teradata",
         "InsertForeignKeyColumn",
         [](IIndexColTable& t) { t.InsertForeignKeyColumn(12, 40, L"CUST_ID", 1, L"dim_cust", L"cust_key"); },
         {L"INSERT INTO dwh.qv_index_col (ic_obj_key, ic_index_key, ic_column, ic_column_no, ic_foreign_table, "
          L"ic_foreign_column) VALUES (12, 40, 'CUST_ID', 1, 'dim_cust', 'cust_key');",
          teradataReadBack}},
        {"Teradata",
         "InsertForeignKeyColumnRef",
         [](IIndexColTable& t) { t.InsertForeignKeyColumnRef(12, 40, L"CUST_ID", 1, L"dim_cust", L"cust_key"); },
         {L"INSERT INTO dwh.qv_index_col (ic_obj_key, ic_index_key, ic_column, ic_column_no, ic_foreign_table, "
          L"ic_foreign_column) VALUES (12, 40, 'CUST_ID', 1, 'dim_cust', 'cust_key');",
          teradataReadBack}},
        {"Teradata",
         "Insert",
         [](IIndexColTable& t) { t.Insert(12, 40, 1, L"O'Brien", L"ft", L"fc", L"ASC", L"t", L"N"); },
         {L"INSERT INTO dwh.qv_index_col (ic_obj_key, ic_index_key, ic_column_no, ic_column, ic_foreign_table, "
          L"ic_foreign_column, ic_column_order, ic_table, ic_include_flag) VALUES (12, 40, 1, 'O''Brien', 'ft', "
          L"'fc', 'ASC', 't', 'N');",
          teradataReadBack}},
        {"Oracle",
         "GetByObjKey",
         [](IIndexColTable& t) { t.GetByObjKey(12); },
         {Select + L"FROM dw.qv_index_col\nWHERE ic_obj_key = 12"}},
        {"SqlServer",
         "GetByIndexKey",
         [](IIndexColTable& t) { t.GetByIndexKey(40); },
         {Select + L"FROM dbo.qv_index_col\nWHERE ic_index_key = 40;"}},
        {"Db2",
         "GetByIndexKeyOrderedByIncludeFlag",
         [](IIndexColTable& t) { t.GetByIndexKeyOrderedByIncludeFlag(40); },
         {Select + L"FROM DWH.qv_index_col\nWHERE ic_index_key = 40 order by ic_include_flag, ic_column_no ;"}},
        {"Db2",
         "GetByIndexKeyOrderedByColumnNo",
         [](IIndexColTable& t) { t.GetByIndexKeyOrderedByColumnNo(40); },
         {Select + L"FROM DWH.qv_index_col\nWHERE ic_index_key = 40 order by ic_index_key, ic_column_no ;"}},
        {"Teradata",
         "GetByObjKeyAndColumnName",
         [](IIndexColTable& t) { t.GetByObjKeyAndColumnName(12, L"O'Brien"); },
         {Select + L"FROM dwh.qv_index_col\nWHERE ic_obj_key = 12 and upper(ic_column) = upper('O''Brien');"}},
        {"Oracle",
         "GetPrimaryIndexColumns",
         [](IIndexColTable& t) { t.GetPrimaryIndexColumns(12); },
         {Select
          + L"FROM dw.qv_index_col\nWHERE ic_obj_key = 12\nAND ic_index_key = (\n    SELECT MAX(ih_index_key)\n"
            L"    FROM dw.qv_index_header\n    WHERE ih_obj_key = 12\n    AND ih_index_type = 'P')\n"
            L"ORDER BY ic_column_no"}},
        {"SqlServer",
         "UpdateByObjKey",
         update,
         {L"UPDATE dbo.qv_index_col SET     ic_index_key = 40,     ic_column_no = 2, " + updateTexts
          + L"WHERE ic_obj_key = 12 AND ic_index_key = 40 AND ic_column_no = 2;"}},
        {"Oracle",
         "UpdateByIndexKey",
         updateByIndex,
         {L"UPDATE dw.qv_index_col SET     ic_column_no = 2, " + updateTexts
          + L"WHERE ic_index_key = 40 AND ic_column_no = 2"}},
        {"Teradata",
         "DeleteByObjKey",
         [](IIndexColTable& t) { t.DeleteByObjKey(12); },
         {L"DELETE FROM dwh.qv_index_col WHERE ic_obj_key = 12;"}},
        {"Teradata",
         "DeleteByIndexKey",
         [](IIndexColTable& t) { t.DeleteByIndexKey(40); },
         {L"DELETE FROM dwh.qv_index_col WHERE ic_index_key = 40;"}},
        {"Oracle",
         "DeleteByObjKeyAndIndexKey",
         [](IIndexColTable& t) { t.DeleteByObjKeyAndIndexKey(12, 40); },
         {L"DELETE FROM dw.qv_index_col WHERE ic_obj_key = 12 AND ic_index_key = 40"}},
    };
}

// Same shape as Case, but run receives the versioned table interface.
struct VersionCase
{
    std::string variant;
    std::string operation;
    std::function<void(IIndexColVTable&)> run;
    std::vector<std::wstring> expected;
};

// Every versioned insert passes version number 3 first. Teradata reads the key back by version and
// index key only, while Oracle filters on version, object key, index key and column number.
std::vector<VersionCase> VersionCases()
{
    const auto insert = [](IIndexColVTable& t) {
        t.Insert(3, 12, 40, 1, L"O'Brien", L"ft", L"fc", L"ASC", L"t", L"N");
    };
    // Version number comes first, and the rest follow the order of Insert's arguments, not the
    // order of the plain table's InsertColumn list.
    const std::wstring columns = L"(ic_version_no, ic_obj_key, ic_index_key, ic_column_no, ic_column, "
                                 L"ic_foreign_table, ic_foreign_column, ic_column_order, ic_table, ic_include_flag) ";
    const std::wstring values = L"VALUES (3, 12, 40, 1, 'O''Brien', 'ft', 'fc', 'ASC', 't', 'N')";
    // "SELECT " is seven characters, so substr(7) starts at "ic_obj_key, ..." and the result reads
    // "SELECT ic_version_no, ic_obj_key, ...".
    const std::wstring select = L"SELECT ic_version_no, " + Select.substr(7);
    // The column value is 'c' here, so unlike the plain table's update these cases do not exercise
    // quote doubling.
    const std::wstring texts = L"    ic_column = 'c', "
                               L"    ic_foreign_table = 'ft', "
                               L"    ic_foreign_column = 'fc', "
                               L"    ic_column_order = 'ASC', "
                               L"    ic_table = 't', "
                               L"    ic_include_flag = 'N' ";
    // SqlServer and Db2 return the key within one text, while Teradata and Oracle need a separate
    // SELECT after the INSERT.
    return {
        {"SqlServer",
         "Insert",
         insert,
         {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_index_col_v " + columns
          + L"OUTPUT INSERTED.ic_obj_key INTO @keys " + values + L";\nSET NOCOUNT OFF;\nSELECT k FROM @keys;"}},
        {"Db2",
         "Insert",
         insert,
         {L"SELECT ic_obj_key FROM FINAL TABLE (INSERT INTO DWH.qv_index_col_v " + columns + values + L");"}},
        {"Teradata",
         "Insert",
         insert,
         {L"INSERT INTO dwh.qv_index_col_v " + columns + values + L";",
          L"SELECT ic_obj_key FROM dwh.qv_index_col_v WHERE ic_version_no = 3 AND ic_index_key = 40;"}},
        {"Oracle",
         "Insert",
         insert,
         {L"INSERT INTO dw.qv_index_col_v " + columns + values,
          L"SELECT ic_obj_key FROM dw.qv_index_col_v WHERE ic_version_no = 3 AND ic_obj_key = 12 AND ic_index_key = "
          L"40 AND ic_column_no = 1"}},
        {"Teradata",
         "GetByObjKey",
         [](IIndexColVTable& t) { t.GetByObjKey(12); },
         {select + L"FROM dwh.qv_index_col_v\nWHERE ic_obj_key = 12;"}},
        {"Oracle",
         "GetByIndexKey",
         [](IIndexColVTable& t) { t.GetByIndexKey(40); },
         {select + L"FROM dw.qv_index_col_v\nWHERE ic_index_key = 40"}},
        {"Db2",
         "UpdateByObjKey",
         [](IIndexColVTable& t) { t.UpdateByObjKey(12, 3, 40, 2, L"c", L"ft", L"fc", L"ASC", L"t", L"N"); },
         {L"UPDATE DWH.qv_index_col_v SET     ic_version_no = 3,     ic_index_key = 40,     ic_column_no = 2, " + texts
          + L"WHERE ic_obj_key = 12 AND ic_version_no = 3 AND ic_index_key = 40 AND ic_column_no = 2;"}},
        {"SqlServer",
         "UpdateByIndexKey",
         [](IIndexColVTable& t) { t.UpdateByIndexKey(40, 3, 99, 2, L"c", L"ft", L"fc", L"ASC", L"t", L"N"); },
         {L"UPDATE dbo.qv_index_col_v SET     ic_version_no = 3,     ic_column_no = 2, " + texts
          + L"WHERE ic_index_key = 40 AND ic_version_no = 3 AND ic_column_no = 2;"}},
        {"Teradata",
         "DeleteByObjKey",
         [](IIndexColVTable& t) { t.DeleteByObjKey(12); },
         {L"DELETE FROM dwh.qv_index_col_v WHERE ic_obj_key = 12;"}},
        {"Oracle",
         "DeleteByIndexKey",
         [](IIndexColVTable& t) { t.DeleteByIndexKey(40); },
         {L"DELETE FROM dw.qv_index_col_v WHERE ic_index_key = 40"}},
    };
}
} // namespace

// SCOPED_TRACE labels a failure with the dialect and operation, since every case runs inside one
// test.
TEST(IndexColTableTextTest, EachOperationWritesItsTextInEachDialect)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        // A new statement per case keeps one case's recorded texts out of the next case's
        // comparison.
        auto statement = std::make_shared<RecordingStatement>();
        // Supplies the key 12 for the inserts that read one back; operations that only select,
        // update or delete are expected to send the same texts regardless.
        statement->rows = {12};
        c.run(*MakeCol(c.variant, statement));
        EXPECT_EQ(statement->texts, c.expected);
        // Only the plain table is held to this; the versioned test below does not check bound.
        EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the operation";
    }
}

// Mirrors the test above for the versioned table, without the binding check.
TEST(IndexColTableTextTest, VersionTableWritesItsTextInEachDialect)
{
    for (const VersionCase& c : VersionCases())
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        statement->rows = {12};
        c.run(*MakeVersion(c.variant, statement));
        EXPECT_EQ(statement->texts, c.expected);
    }
}

// rows is filled once, before two identical inserts. The test expects 12 from the first call and
// -1 from the second, so the first read-back must use up the only row and the second must find
// nothing.
TEST(IndexColTableTextTest, InsertGivesTheKeyReadBackOrMinusOne)
{
    // Each literal is copied into a std::string so it can be passed as the variant name and
    // streamed into the failure message.
    for (const std::string variant : {"SqlServer", "Db2", "Teradata", "Oracle"})
    {
        auto statement = std::make_shared<RecordingStatement>();
        const auto table = MakeCol(variant, statement);
        statement->rows = {12};
        EXPECT_EQ(table->InsertColumn(12, 40, L"c", 1), 12) << variant;
        EXPECT_EQ(table->InsertColumn(12, 40, L"c", 1), -1) << variant;
    }
}

/*
 * Checks, without a database, the exact SQL each dialect's object table sends. A
 * RecordingStatement keeps every text sent in texts and any bindings in bound, and hands back the
 * values put in rows as results. Cases pairs a dialect and an operation with a lambda that calls
 * the table and with the texts that call must produce, in send order. The first test builds a
 * fresh statement and table for each case and compares the texts. The other tests seed rows to
 * check the key Insert returns and the refusal of an update whose addressing column is shared.
 */
#include "../RecordingStatement.h"
#include "DaoLib/objects/ObjObjectTableDb2.h"
#include "DaoLib/objects/ObjObjectTableOracle.h"
#include "DaoLib/objects/ObjObjectTableSqlServer.h"
#include "DaoLib/objects/ObjObjectTableTeradata.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// The eight columns every object read selects, key first, in this order.
const std::wstring Cols = L"oo_obj_key, oo_name, oo_type_key, oo_group_key, oo_project_key, oo_schema, oo_active, "
                          L"oo_target_key";

// Each dialect gets its own schema prefix, so a text carrying the wrong prefix fails; any name
// other than the first three builds the Oracle table, whose terminator is empty, which is why the
// Oracle texts end without a semicolon.
std::shared_ptr<IObjObjectTable> MakeVariant(const std::string& variant,
                                             const std::shared_ptr<RecordingStatement>& statement)
{
    if (variant == "SqlServer")
        return std::make_shared<ObjObjectTableSqlServer>(std::pair{std::wstring(L"dbo."), std::wstring(L";")},
                                                         statement);
    if (variant == "Db2")
        return std::make_shared<ObjObjectTableDb2>(std::pair{std::wstring(L"DWH."), std::wstring(L";")}, statement);
    if (variant == "Teradata")
        return std::make_shared<ObjObjectTableTeradata>(std::pair{std::wstring(L"dwh."), std::wstring(L";")},
                                                        statement);
    return std::make_shared<ObjObjectTableOracle>(std::pair{std::wstring(L"dw."), std::wstring()}, statement);
}

// One expectation: variant picks the table in MakeVariant, operation labels the trace, run makes
// the call, and expected lists the texts in send order, empty when the call must send nothing.
struct Case
{
    std::string variant;
    std::string operation;
    std::function<void(IObjObjectTable&)> run;
    std::vector<std::wstring> expected;
};

std::vector<Case> Cases()
{
    // Reads use the Teradata prefix dwh. and end in ';'. CountOnTarget counts oo_target_key across
    // left joins grouped per target, so a target with no objects yields 0 and an unknown target
    // yields no group at all.
    const std::wstring select = L"SELECT " + Cols + L" FROM dwh.qv_obj_object";
    // Name and schema both contain a quote, and the expected values show each quote doubled.
    const auto insert = [](IObjObjectTable& t) { t.Insert(L"O'Brien", 8, 2, 3, L"s'a", L"Y", 0); };
    const std::wstring values = L"'O''Brien', 8, 2, 3, 's''a', 'Y', 0";
    const std::wstring columns = L"(oo_name, oo_type_key, oo_group_key, oo_project_key, oo_schema, oo_active, "
                                 L"oo_target_key)";
    // Teradata and Oracle name the key column and supply NULL or a sequence value for it; SQL
    // Server and Db2 leave the key column out.
    const std::wstring keyColumns = L"(oo_obj_key, oo_name, oo_type_key, oo_group_key, oo_project_key, oo_schema, "
                                    L"oo_active, oo_target_key)";
    // The updates addressed by a shared column first count the objects that have it.
    const auto one = [](const std::wstring& column, int value) {
        // For ("oo_type_key", 8) this gives "SELECT COUNT(*) FROM dwh.qv_obj_object WHERE
        // oo_type_key = 8;".
        return L"SELECT COUNT(*) FROM dwh.qv_obj_object WHERE " + column + L" = " + std::to_wstring(value) + L";";
    };
    // The update repeats the count in its own WHERE, so it changes a row only if exactly one
    // object still has the value when it runs: for ("oo_group_key", 2) it appends " WHERE
    // oo_group_key = 2 AND (SELECT COUNT(*) FROM dwh.qv_obj_object WHERE oo_group_key = 2) = 1;".
    const auto onlyOne = [](const std::wstring& column, int value) {
        return L" WHERE " + column + L" = " + std::to_wstring(value) + L" AND (SELECT COUNT(*) FROM dwh.qv_obj_object "
               + L"WHERE " + column + L" = " + std::to_wstring(value) + L") = 1;";
    };
    // Updates by key or by name send one text; updates by a shared column send the count first and
    // then the guarded update. The addressing column is left out of SET: UpdateByTypeKey sets no
    // oo_type_key, and UpdateByTargetKey takes no target value at all. Name matches apply UPPER on
    // both sides.
    const std::wstring update = L"UPDATE dwh.qv_obj_object SET ";
    // SQL Server captures the new key with OUTPUT into a table variable and selects it after
    // NOCOUNT is off, all in one text, and Db2 reads it from FINAL TABLE around the insert.
    // Teradata sends five texts: inside a transaction it locks the table for write, inserts NULL
    // as the key, and reads the key back by upper-cased name and type. Oracle inserts the
    // sequence's nextval and then selects its currval.
    return {
        {"SqlServer",
         "Insert",
         insert,
         {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_obj_object " + columns
          + L" OUTPUT INSERTED.oo_obj_key INTO @keys VALUES (" + values
          + L");\nSET NOCOUNT OFF;\nSELECT k FROM @keys;"}},
        {"Db2",
         "Insert",
         insert,
         {L"SELECT oo_obj_key FROM FINAL TABLE (INSERT INTO DWH.qv_obj_object " + columns + L" VALUES (" + values
          + L"));"}},
        {"Teradata",
         "Insert",
         insert,
         {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_obj_object FOR WRITE;",
          L"INSERT INTO dwh.qv_obj_object " + keyColumns + L" VALUES (NULL, " + values + L");",
          L"SELECT oo_obj_key FROM dwh.qv_obj_object WHERE UPPER(oo_name) = UPPER('O''Brien') AND oo_type_key = 8;",
          L"END TRANSACTION;"}},
        {"Oracle",
         "Insert",
         insert,
         {L"INSERT INTO dw.qv_obj_object " + keyColumns + L" VALUES (dw.qv_obj_object_seq.nextval, " + values + L")",
          L"SELECT dw.qv_obj_object_seq.currval FROM dual"}},
        {"Teradata", "GetAll", [](IObjObjectTable& t) { t.GetAll(); }, {select + L";"}},
        {"Oracle", "GetAll", [](IObjObjectTable& t) { t.GetAll(); }, {L"SELECT " + Cols + L" FROM dw.qv_obj_object"}},
        {"Teradata",
         "GetByObjKey",
         [](IObjObjectTable& t) { t.GetByObjKey(-7); },
         {select + L" WHERE oo_obj_key = -7;"}},
        {"Teradata",
         "GetByName",
         [](IObjObjectTable& t) { t.GetByName(L"O'Brien"); },
         {select + L" WHERE UPPER(oo_name) = UPPER('O''Brien');"}},
        {"Teradata",
         "GetByTypeKey",
         [](IObjObjectTable& t) { t.GetByTypeKey(8); },
         {select + L" WHERE oo_type_key = 8;"}},
        {"Teradata",
         "GetByTypeKeys",
         [](IObjObjectTable& t) {
             // Keys go into the IN list as given, duplicates included and joined by bare commas;
             // with no keys nothing is sent and the returned set is already at its end.
             t.GetByTypeKeys({7, 7, 3});
         },
         {select + L" WHERE oo_type_key IN (7,7,3);"}},
        {"Teradata", "GetByTypeKeys of none", [](IObjObjectTable& t) { EXPECT_TRUE(t.GetByTypeKeys({}).IsEnd()); }, {}},
        {"Teradata",
         "GetByGroupKey",
         [](IObjObjectTable& t) { t.GetByGroupKey(2); },
         {select + L" WHERE oo_group_key = 2;"}},
        {"Teradata",
         "GetByProjectKey",
         [](IObjObjectTable& t) { t.GetByProjectKey(3); },
         {select + L" WHERE oo_project_key = 3;"}},
        {"Teradata",
         "GetByTargetKey",
         [](IObjObjectTable& t) { t.GetByTargetKey(0); },
         {select + L" WHERE oo_target_key = 0;"}},
        {"Teradata",
         "GetByNameLike",
         [](IObjObjectTable& t) { t.GetByNameLike(L"dim_O'B%"); },
         {select
          + L" WHERE oo_name LIKE '%dim!_O''B!%%' ESCAPE '!' AND oo_type_key IN (1, 3, 2, 5, 6, 7, 8, 9, "
            L"13, 18, 26, 27, 28, 29, 30, 31, 32, 21, 22, 13, 20);"}},
        {"Teradata",
         "GetByNameLike of nothing",
         [](IObjObjectTable& t) { t.GetByNameLike(L""); },
         {select
          + L" WHERE oo_name LIKE '%%' ESCAPE '!' AND oo_type_key IN (1, 3, 2, 5, 6, 7, 8, 9, 13, 18, 26, 27, "
            L"28, 29, 30, 31, 32, 21, 22, 13, 20);"}},
        {"Teradata",
         "GetByTypeKeysOrderedByName",
         [](IObjObjectTable& t) {
             // The ordered variant writes ", " between keys and sends nothing for an empty list.
             // Before it, GetByNameLike prefixes _ and % with the escape character !, doubles
             // quotes and wraps the text in %, so dim_O'B% becomes '%dim!_O''B!%%' and an empty
             // text becomes '%%'; both cases restrict oo_type_key to one fixed list that leaves
             // out 11, the type CountConnections counts.
             t.GetByTypeKeysOrderedByName({7, 7, 3});
         },
         {select + L" WHERE oo_type_key IN (7, 7, 3) ORDER BY oo_name;"}},
        {"Teradata",
         "GetByTypeKeysOrderedByName of none",
         [](IObjObjectTable& t) { EXPECT_TRUE(t.GetByTypeKeysOrderedByName({}).IsEmpty()); },
         {}},
        {"Teradata",
         "CountOnTarget",
         [](IObjObjectTable& t) { t.CountOnTarget(L"O'Con", L"T'gt"); },
         {L"SELECT COUNT(oo_target_key) FROM dwh.qv_dbc_target LEFT JOIN dwh.qv_obj_object ON dt_target_key = "
          L"oo_target_key LEFT JOIN dwh.qv_dbc_connect ON dc_obj_key = dt_connect_key WHERE UPPER(dt_name) = "
          L"UPPER('T''gt') AND UPPER(dc_name) = UPPER('O''Con') GROUP BY dt_target_key;"}},
        {"Teradata",
         "CountConnections",
         [](IObjObjectTable& t) { t.CountConnections(); },
         {L"SELECT COUNT(*) FROM dwh.qv_obj_object WHERE oo_type_key = 11;"}},
        {"Teradata",
         "UpdateByObjKey",
         [](IObjObjectTable& t) { t.UpdateByObjKey(5, L"O'N", 8, 2, 3, L"s'", L"N", 1); },
         {update
          + L"oo_name = 'O''N', oo_type_key = 8, oo_group_key = 2, oo_project_key = 3, oo_schema = 's''', "
            L"oo_active = 'N', oo_target_key = 1 WHERE oo_obj_key = 5;"}},
        {"Teradata",
         "UpdateByName",
         [](IObjObjectTable& t) { t.UpdateByName(L"O'N", 8, 2, 3, L"s", L"N", 1); },
         {update
          + L"oo_type_key = 8, oo_group_key = 2, oo_project_key = 3, oo_schema = 's', oo_active = 'N', "
            L"oo_target_key = 1 WHERE UPPER(oo_name) = UPPER('O''N');"}},
        {"Teradata",
         "UpdateByTypeKey",
         [](IObjObjectTable& t) { t.UpdateByTypeKey(8, L"O'N", 2, 3, L"s", L"N", 1); },
         {one(L"oo_type_key", 8), update
                                      + L"oo_name = 'O''N', oo_group_key = 2, oo_project_key = 3, oo_schema = "
                                        L"'s', oo_active = 'N', oo_target_key = 1"
                                      + onlyOne(L"oo_type_key", 8)}},
        {"Teradata",
         "UpdateByGroupKey",
         [](IObjObjectTable& t) { t.UpdateByGroupKey(2, L"n", 8, 3, L"s", L"N", 1); },
         {one(L"oo_group_key", 2), update
                                       + L"oo_name = 'n', oo_type_key = 8, oo_project_key = 3, oo_schema = 's', "
                                         L"oo_active = 'N', oo_target_key = 1"
                                       + onlyOne(L"oo_group_key", 2)}},
        {"Teradata",
         "UpdateByProjectKey",
         [](IObjObjectTable& t) { t.UpdateByProjectKey(3, L"n", 8, 2, L"s", L"N", 1); },
         {one(L"oo_project_key", 3), update
                                         + L"oo_name = 'n', oo_type_key = 8, oo_group_key = 2, oo_schema = 's', "
                                           L"oo_active = 'N', oo_target_key = 1"
                                         + onlyOne(L"oo_project_key", 3)}},
        {"Teradata",
         "UpdateByTargetKey",
         [](IObjObjectTable& t) { t.UpdateByTargetKey(1, L"n", 8, 2, 3, L"s", L"N"); },
         {one(L"oo_target_key", 1), update
                                        + L"oo_name = 'n', oo_type_key = 8, oo_group_key = 2, oo_project_key = 3, "
                                          L"oo_schema = 's', oo_active = 'N'"
                                        + onlyOne(L"oo_target_key", 1)}},
        {"Teradata",
         "RenameByObjKey",
         [](IObjObjectTable& t) { t.RenameByObjKey(5, L"O'N"); },
         {update + L"oo_name = 'O''N' WHERE oo_obj_key = 5;"}},
        {"Teradata",
         "UpdateByObjKeyWithActiveFlag",
         [](IObjObjectTable& t) { t.UpdateByObjKeyWithActiveFlag(5, L"O'N", 8, 2, 3, L"s'", false, 1); },
         {update
          + L"oo_name = 'O''N', oo_type_key = 8, oo_group_key = 2, oo_project_key = 3, oo_schema = 's''', "
            L"oo_active = 'N', oo_target_key = 1 WHERE oo_obj_key = 5;"}},
        {"Teradata",
         "UpdateTargetKeyByObjKey",
         [](IObjObjectTable& t) { t.UpdateTargetKeyByObjKey(5, 2); },
         {update + L"oo_target_key = 2 WHERE oo_obj_key = 5;"}},
        {"Teradata",
         "RenameByName",
         [](IObjObjectTable& t) { t.RenameByName(L"O'O", L"O'N"); },
         {update + L"oo_name = 'O''N' WHERE UPPER(oo_name) = UPPER('O''O');"}},
        {"Teradata",
         "DeleteByObjKey",
         [](IObjObjectTable& t) { t.DeleteByObjKey(5); },
         {L"DELETE FROM dwh.qv_obj_object WHERE oo_obj_key = 5;"}},
        {"Teradata",
         "DeleteByName",
         [](IObjObjectTable& t) { t.DeleteByName(L"O'N"); },
         {L"DELETE FROM dwh.qv_obj_object WHERE UPPER(oo_name) = UPPER('O''N');"}},
        {"Teradata",
         "DeleteByTypeKey",
         [](IObjObjectTable& t) { t.DeleteByTypeKey(8); },
         {L"DELETE FROM dwh.qv_obj_object WHERE oo_type_key = 8;"}},
        {"Teradata",
         "DeleteByGroupKey",
         [](IObjObjectTable& t) { t.DeleteByGroupKey(2); },
         {L"DELETE FROM dwh.qv_obj_object WHERE oo_group_key = 2;"}},
        {"Teradata",
         "DeleteByProjectKey",
         [](IObjObjectTable& t) { t.DeleteByProjectKey(3); },
         {L"DELETE FROM dwh.qv_obj_object WHERE oo_project_key = 3;"}},
        {"Teradata",
         "DeleteByTargetKey",
         [](IObjObjectTable& t) { t.DeleteByTargetKey(1); },
         {L"DELETE FROM dwh.qv_obj_object WHERE oo_target_key = 1;"}},
        {"Teradata",
         "DetachFromConnectionTargets",
         [](IObjObjectTable& t) { t.DetachFromConnectionTargets(1); },
         {update
          + L"oo_target_key = 0 WHERE oo_target_key IN ( SELECT dt_target_key FROM dwh.qv_dbc_target WHERE "
            L"dt_connect_key = 1 );"}},
    };
}
} // namespace

// Each case gets a fresh statement and table, so texts holds only that case's calls, and the trace
// names the dialect and operation of any failure.
TEST(ObjObjectTableTextTest, EachOperationWritesItsTextInEachDialect)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        const auto table = MakeVariant(c.variant, statement);
        c.run(*table);
        EXPECT_EQ(statement->texts, c.expected);
        EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the operation";
    }
}

TEST(ObjObjectTableTextTest, InsertReturnsTheKeyItsStatementGivesBack)
{
    // Insert is checked on all four dialects, including the Oracle table that MakeVariant builds
    // by default.
    for (const std::string variant : {"SqlServer", "Db2", "Teradata", "Oracle"})
    {
        SCOPED_TRACE(variant);
        auto statement = std::make_shared<RecordingStatement>();
        const auto table = MakeVariant(variant, statement);
        // The single queued value 4711 answers the first Insert's key query; the second Insert
        // gets no row.
        statement->rows = {4711};
        EXPECT_EQ(table->Insert(L"x", 8, 0, 0, L"", L"Y", 0), 4711);
        EXPECT_EQ(table->Insert(L"x", 8, 0, 0, L"", L"Y", 0), -1) << "no row back";
    }
}

TEST(ObjObjectTableTextTest, AnUpdateByASharedColumnIsRefusedWhenSeveralObjectsHaveIt)
{
    auto statement = std::make_shared<RecordingStatement>();
    const auto table = MakeVariant("Teradata", statement);
    // 3 answers the count query, and since that is more than one the update throws, with the
    // count, column and value in the message.
    statement->rows = {3};
    EXPECT_EQ(ErrorOf([&] { table->UpdateByTypeKey(8, L"n", 0, 0, L"", L"Y", 0); }),
              "UpdateByTypeKey: 3 objects have oo_type_key = 8; the update writes one object's name and changed "
              "nothing");
    EXPECT_EQ(statement->texts.size(), 1u) << "only the count was sent";
}

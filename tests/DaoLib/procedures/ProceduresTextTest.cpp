/*
 * Checks, without a database, the exact SQL text that each dialect's procedure, template and
 * script table class sends. Every case builds its table on a fresh recording statement, makes one
 * call, then compares the full list of texts sent and checks that no bound parameter is left. The
 * expected texts show each dialect's prefix (dbo., DWH., dwh., dw.), the terminator (a semicolon
 * except on Oracle), each dialect's clock expression, quote doubling, and which Teradata
 * operations use the qv_zt_ names.
 */
#include "../VariantTables.h"
#include "DaoLib/procedures/ProHeaderTableDb2.h"
#include "DaoLib/procedures/ProHeaderTableOracle.h"
#include "DaoLib/procedures/ProHeaderTableSqlServer.h"
#include "DaoLib/procedures/ProHeaderTableTeradata.h"
#include "DaoLib/procedures/ProLineTableTeradata.h"
#include "DaoLib/procedures/ScrHeaderTableDb2.h"
#include "DaoLib/procedures/ScrHeaderTableOracle.h"
#include "DaoLib/procedures/ScrHeaderTableSqlServer.h"
#include "DaoLib/procedures/ScrHeaderTableTeradata.h"
#include "DaoLib/procedures/ScrLineTable.h"
#include "DaoLib/procedures/TemHeaderTableDb2.h"
#include "DaoLib/procedures/TemHeaderTableOracle.h"
#include "DaoLib/procedures/TemHeaderTableSqlServer.h"
#include "DaoLib/procedures/TemHeaderTableTeradata.h"
#include "DaoLib/procedures/TemLineTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// One call to check: variant picks the dialect class, operation labels the failure trace, run
// makes the call, and expected lists every text the call must send, in order.
template <typename Interface>
struct Case
{
    std::string variant;
    std::string operation;
    // run takes the table by its interface, so one case list can cover every dialect class.
    std::function<void(Interface&)> run;
    std::vector<std::wstring> expected;
};

// Runs every case on a fresh recording statement of its variant and compares the texts sent.
template <typename Interface, typename Make>
void RunCases(const std::vector<Case<Interface>>& cases, Make make)
{
    for (const Case<Interface>& c : cases)
    {
        // Adds the variant and operation to any failure inside the loop, since several cases share
        // an operation name.
        SCOPED_TRACE(c.variant + " " + c.operation);
        // A new statement per case keeps texts from earlier cases out of the comparison.
        auto statement = std::make_shared<RecordingStatement>();
        // make picks the class from the variant name and hands it the statement.
        const std::shared_ptr<Interface> table = make(c.variant, statement);
        c.run(*table);
        // The whole list is compared, so an extra or missing statement fails the case just as a
        // wrong text does.
        EXPECT_EQ(statement->texts, c.expected);
        EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the operation";
    }
}

// The 25 procedure header columns in table order, used by the selects, the version copies and the
// full insert.
const std::wstring ProColumns =
    L"ph_obj_key, ph_name, ph_purpose, ph_type, ph_user_key, ph_created, ph_updated, ph_compiled, ph_author, "
    L"ph_status, ph_lock_ind, ph_zmx_ind, ph_doc_1, ph_doc_2, ph_doc_3, ph_checkout_by, ph_checkout_till, "
    L"ph_checkout_reason, ph_modified, ph_created_by, ph_last_modify_by, ph_modify_history, ph_template_type, "
    L"ph_template_key, ph_connect_key";
// The 11 columns that Insert fills; its VALUES list follows in the same order.
const std::wstring ProInsertColumns = L" (ph_obj_key, ph_name, ph_purpose, ph_type, ph_user_key, ph_created, "
                                      L"ph_updated, ph_compiled, ph_author, ph_status, ph_connect_key) VALUES (";
// A leap-day time with 123456789 nanoseconds. The expected texts render it per dialect: Db2 keeps
// seven fraction digits (.1234567), SQL Server and Teradata keep three (.123), and Oracle drops
// the fraction inside TO_DATE.
const TIMESTAMP_STRUCT LeapNoon{2024, 2, 29, 13, 5, 9, 123456789};

// Each of these builds the dialect class for a variant name over the given statement.
const auto MakePro = MakeVariant<IProHeaderTable, ProHeaderTableSqlServer, ProHeaderTableDb2, ProHeaderTableTeradata,
                                 ProHeaderTableOracle>;
const auto MakeTem = MakeVariant<ITemHeaderTable, TemHeaderTableSqlServer, TemHeaderTableDb2, TemHeaderTableTeradata,
                                 TemHeaderTableOracle>;
const auto MakeScr = MakeVariant<IScrHeaderTable, ScrHeaderTableSqlServer, ScrHeaderTableDb2, ScrHeaderTableTeradata,
                                 ScrHeaderTableOracle>;

// Fills all 25 columns, with nullopt for ph_compiled and ph_checkout_till and -1 for
// ph_checkout_by.
void InsertAllColumns(IProHeaderTable& table)
{
    table.InsertWithAllColumns(17, L"O'Proc", L"why", L"P", 4, LeapNoon, LeapNoon, std::nullopt, L"me", L"ok", L"Y",
                               L"N", L"d1", L"d'2", L"", -1, std::nullopt, L"r", L"M", L"c", L"l", L"h", L"T", 9, 3);
}

// Expected VALUES list for InsertAllColumns: time goes into ph_created and ph_updated, and null
// into ph_compiled and ph_checkout_till, so each dialect can pass its own timestamp literal and
// NULL spelling (Db2 casts it to TIMESTAMP).
std::wstring AllColumnValues(const std::wstring& time, const std::wstring& null)
{
    return L"(17, 'O''Proc', 'why', 'P', 4, " + time + L", " + time + L", " + null
           + L", 'me', 'ok', 'Y', 'N', 'd1', 'd''2', '', -1, " + null + L", 'r', 'M', 'c', 'l', 'h', 'T', 9, 3)";
}
} // namespace

TEST(ProceduresTextTest, ProcedureHeaderTextsInEachDialect)
{
    // Every select puts FROM on its own line after the column list.
    const std::wstring select = L"SELECT " + ProColumns + L"\nFROM ";
    // The flag decides ph_updated: true writes the dialect's clock minus one unit (a day as
    // GETDATE() - 1, SYSDATE - 1 or CURRENT TIMESTAMP - 1 DAY, one second on Teradata), and false
    // writes NULL. ph_compiled is NULL in both cases.
    const auto insertTrue = [](IProHeaderTable& t) { t.Insert(17, L"O'Proc", L"why", L"P", L"me", L"ok", true, 3); };
    const auto insertFalse = [](IProHeaderTable& t) { t.Insert(17, L"O'Proc", L"why", L"P", L"me", L"ok", false, 3); };
    // The negative key is written as it is; the null text pointer asks for no copy of the
    // statement.
    const auto compiled = [](IProHeaderTable& t) { t.SetCompiledNowByObjKey(-17, nullptr); };
    const auto updated = [](IProHeaderTable& t) { t.SetUpdatedNowByObjKey(17, nullptr); };
    // Insert writes 0 for ph_user_key in every dialect case below.
    const std::wstring values = L"17, 'O''Proc', 'why', 'P', 0, ";
    // On Teradata, Insert, SetCompiledNowByObjKey and SetUpdatedNowByObjKey write to
    // qv_zt_pro_header, while the version copy, the reads and SetTypeByObjKey use qv_pro_header.
    // GetByType compares only the first character, so Px becomes UPPER('P'), and a lone quote is
    // doubled into ''''.
    RunCases<IProHeaderTable>(
        {
            {"SqlServer",
             "Insert",
             insertTrue,
             {L"INSERT INTO dbo.qv_pro_header" + ProInsertColumns + values + L"GETDATE(), GETDATE() - 1, NULL, "
              + L"'me', 'ok', 3);"}},
            {"Db2",
             "Insert",
             insertFalse,
             {L"INSERT INTO DWH.qv_pro_header" + ProInsertColumns + values
              + L"CURRENT TIMESTAMP, CAST(NULL AS TIMESTAMP), CAST(NULL AS TIMESTAMP), 'me', 'ok', 3);"}},
            {"Db2",
             "Insert",
             insertTrue,
             {L"INSERT INTO DWH.qv_pro_header" + ProInsertColumns + values
              + L"CURRENT TIMESTAMP, CURRENT TIMESTAMP - 1 DAY, CAST(NULL AS TIMESTAMP), 'me', 'ok', 3);"}},
            {"Teradata",
             "Insert",
             insertTrue,
             {L"INSERT INTO dwh.qv_zt_pro_header" + ProInsertColumns + values
              + L"CURRENT_TIMESTAMP, CURRENT_TIMESTAMP - INTERVAL '1' SECOND, NULL, 'me', 'ok', 3);"}},
            {"Oracle",
             "Insert",
             insertTrue,
             {L"INSERT INTO dw.qv_pro_header" + ProInsertColumns + values + L"SYSDATE, SYSDATE - 1, NULL, 'me', "
              + L"'ok', 3)"}},
            {"Db2",
             "InsertWithAllColumns",
             InsertAllColumns,
             {L"INSERT INTO DWH.qv_pro_header (" + ProColumns + L") VALUES "
              + AllColumnValues(L"'2024-02-29 13:05:09.1234567'", L"CAST(NULL AS TIMESTAMP)") + L";"}},
            {"SqlServer",
             "InsertWithAllColumns",
             InsertAllColumns,
             {L"INSERT INTO dbo.qv_pro_header (" + ProColumns + L") VALUES "
              + AllColumnValues(L"'2024-02-29 13:05:09.123'", L"NULL") + L";"}},
            {"Teradata",
             "InsertWithAllColumns",
             InsertAllColumns,
             {L"INSERT INTO dwh.qv_zt_pro_header (" + ProColumns + L") VALUES "
              + AllColumnValues(L"'2024-02-29 13:05:09.123'", L"NULL") + L";"}},
            {"Oracle",
             "InsertWithAllColumns",
             InsertAllColumns,
             {L"INSERT INTO dw.qv_pro_header (" + ProColumns + L") VALUES "
              + AllColumnValues(L"TO_DATE('2024-02-29 13:05:09', 'yyyy-mm-dd hh24:mi:ss')", L"NULL")}},
            {"Teradata",
             "CopyToVersion",
             [](IProHeaderTable& t) { t.CopyToVersion(3, 17); },
             {L"INSERT INTO dwh.qv_pro_header_v (ph_version_no, " + ProColumns + L") SELECT 3, " + ProColumns
              + L" FROM dwh.qv_pro_header WHERE ph_obj_key = 17;"}},
            {"Teradata", "GetAll", [](IProHeaderTable& t) { t.GetAll(); }, {select + L"dwh.qv_pro_header\n;"}},
            {"Oracle",
             "GetByObjKey",
             [](IProHeaderTable& t) { t.GetByObjKey(-5); },
             {select + L"dw.qv_pro_header\nWHERE ph_obj_key = -5"}},
            {"Db2",
             "GetAllOrderedByName",
             [](IProHeaderTable& t) { t.GetAllOrderedByName(); },
             {select + L"DWH.qv_pro_header\nORDER BY UPPER(ph_name);"}},
            {"SqlServer",
             "GetByType",
             [](IProHeaderTable& t) { t.GetByType(L"Px"); },
             {select + L"dbo.qv_pro_header\nWHERE UPPER(ph_type) = UPPER('P');"}},
            {"SqlServer",
             "GetByType quote",
             [](IProHeaderTable& t) { t.GetByType(L"'"); },
             {select + L"dbo.qv_pro_header\nWHERE UPPER(ph_type) = UPPER('''');"}},
            {"Teradata",
             "GetByName",
             [](IProHeaderTable& t) { t.GetByName(L"O'Proc"); },
             {select + L"dwh.qv_pro_header\nWHERE UPPER(ph_name) = UPPER('O''Proc');"}},
            {"Teradata",
             "SetTypeByObjKey",
             [](IProHeaderTable& t) { t.SetTypeByObjKey(17, L"'"); },
             {L"UPDATE dwh.qv_pro_header SET ph_type = '''' WHERE ph_obj_key = 17;"}},
            {"Oracle",
             "SetConnectKeyByObjKey",
             [](IProHeaderTable& t) { t.SetConnectKeyByObjKey(17, -2); },
             {L"UPDATE dw.qv_pro_header SET ph_connect_key = -2 WHERE ph_obj_key = 17"}},
            {"SqlServer",
             "SetCompiledNowByObjKey",
             compiled,
             {L"UPDATE dbo.qv_pro_header\nSET ph_compiled = GETDATE() WHERE ph_obj_key = -17;"}},
            {"Db2",
             "SetCompiledNowByObjKey",
             compiled,
             {L"UPDATE DWH.qv_pro_header\nSET ph_compiled = CURRENT TIMESTAMP WHERE ph_obj_key = -17;"}},
            {"Teradata",
             "SetCompiledNowByObjKey",
             compiled,
             {L"UPDATE dwh.qv_zt_pro_header\nSET ph_compiled = CURRENT_TIMESTAMP WHERE ph_obj_key = -17;"}},
            {"Oracle",
             "SetCompiledNowByObjKey",
             compiled,
             {L"UPDATE dw.qv_pro_header\nSET ph_compiled = SYSDATE WHERE ph_obj_key = -17"}},
            {"SqlServer",
             "SetUpdatedNowByObjKey",
             updated,
             {L"UPDATE dbo.qv_pro_header SET ph_updated = GETDATE() WHERE ph_obj_key = 17;"}},
            {"Db2",
             "SetUpdatedNowByObjKey",
             updated,
             {L"UPDATE DWH.qv_pro_header SET ph_updated = CURRENT TIMESTAMP WHERE ph_obj_key = 17;"}},
            {"Teradata",
             "SetUpdatedNowByObjKey",
             updated,
             {L"UPDATE dwh.qv_zt_pro_header SET ph_updated = CURRENT_TIMESTAMP WHERE ph_obj_key = 17;"}},
            {"Oracle",
             "SetUpdatedNowByObjKey",
             updated,
             {L"UPDATE dw.qv_pro_header SET ph_updated = SYSDATE WHERE ph_obj_key = 17"}},
            {"Db2",
             "DeleteByObjKey",
             [](IProHeaderTable& t) { t.DeleteByObjKey(17); },
             {L"DELETE FROM DWH.qv_pro_header WHERE ph_obj_key = 17;"}},
        },
        MakePro);
}

TEST(ProceduresTextTest, ProcedureHeaderGivesBackTheTimeStampStatementAndRefusesAnEmptyType)
{
    auto statement = std::make_shared<RecordingStatement>();
    const auto table = MakePro("Oracle", statement);
    std::wstring text = L"before";
    // The text pointer receives the statement sent, replacing what the string held before.
    table->SetCompiledNowByObjKey(4, &text);
    EXPECT_EQ(text, L"UPDATE dw.qv_pro_header\nSET ph_compiled = SYSDATE WHERE ph_obj_key = 4");
    table->SetUpdatedNowByObjKey(4, &text);
    // The updated-time call hands back its text too, equal to the last text sent.
    EXPECT_EQ(text, statement->texts.back());

    // failOn makes the recording statement throw on exactly this text, so the test can check the
    // caller's string when the statement fails.
    statement->failOn = L"UPDATE dw.qv_pro_header SET ph_updated = SYSDATE WHERE ph_obj_key = 5";
    text = L"kept";
    EXPECT_THROW(table->SetUpdatedNowByObjKey(5, &text), std::runtime_error);
    EXPECT_EQ(text, L"kept") << "a failed statement leaves the caller's text alone";

    // Counts the texts sent so far, to show that the failing GetByType below sends nothing.
    const size_t sent = statement->texts.size();
    // An empty type has no first character to compare; the call throws std::out_of_range before
    // any text is sent.
    EXPECT_THROW(table->GetByType(L""), std::out_of_range);
    EXPECT_EQ(statement->texts.size(), sent);
}

TEST(ProceduresTextTest, LineTablesTexts)
{
    // Only the procedure lines have a Teradata class of their own; every other variant uses
    // ProLineTable itself.
    const auto proLines = [](const std::string& variant, const std::shared_ptr<RecordingStatement>& statement) {
        return variant == "Teradata" ? std::make_shared<ProLineTableTeradata>(TextsOf(variant), statement)
                                     : std::make_shared<ProLineTable>(TextsOf(variant), statement);
    };
    // The tab stays inside the literal, and the quote is doubled.
    const auto insert = [](IProLineTable& t) { t.Insert(17, 2, L"it's\tline"); };
    const auto copy = [](IProLineTable& t) { t.CopyToVersion(2, 17); };
    const auto get = [](IProLineTable& t) { t.GetByObjKey(17); };
    // An empty line is written as the empty literal ''.
    const auto update = [](IProLineTable& t) { t.UpdateLineByObjKeyAndLineNo(17, 3, L""); };
    const auto remove = [](IProLineTable& t) { t.DeleteByObjKey(17); };
    // Teradata procedure lines use qv_zt_pro_line for every operation here, including the read and
    // the version copy, unlike the procedure header. GetByObjKey orders by pl_line_no in every
    // dialect.
    RunCases<IProLineTable>(
        {
            {"SqlServer",
             "Insert",
             insert,
             {L"INSERT INTO dbo.qv_pro_line (pl_obj_key, pl_line_no, pl_line) VALUES (17, 2, 'it''s\tline');"}},
            {"Teradata",
             "Insert",
             insert,
             {L"INSERT INTO dwh.qv_zt_pro_line (pl_obj_key, pl_line_no, pl_line) VALUES (17, 2, 'it''s\tline');"}},
            {"Oracle",
             "CopyToVersion",
             copy,
             {L"INSERT INTO dw.qv_pro_line_v (pl_version_no, pl_obj_key, pl_line_no, pl_line) SELECT 2, pl_obj_key, "
              L"pl_line_no, pl_line FROM dw.qv_pro_line WHERE pl_obj_key = 17"}},
            {"Teradata",
             "CopyToVersion",
             copy,
             {L"INSERT INTO dwh.qv_zt_pro_line_v (pl_version_no, pl_obj_key, pl_line_no, pl_line) SELECT 2, "
              L"pl_obj_key, pl_line_no, pl_line FROM dwh.qv_zt_pro_line WHERE pl_obj_key = 17;"}},
            {"Db2",
             "GetByObjKey",
             get,
             {L"SELECT pl_obj_key, pl_line_no, pl_line\nFROM DWH.qv_pro_line\nWHERE pl_obj_key = 17\nORDER BY "
              L"pl_line_no;"}},
            {"Teradata",
             "GetByObjKey",
             get,
             {L"SELECT pl_obj_key, pl_line_no, pl_line\nFROM dwh.qv_zt_pro_line\nWHERE pl_obj_key = 17\nORDER BY "
              L"pl_line_no;"}},
            {"Teradata",
             "UpdateLineByObjKeyAndLineNo",
             update,
             {L"UPDATE dwh.qv_zt_pro_line\nSET pl_line = ''\nWHERE pl_obj_key = 17 AND pl_line_no = 3;"}},
            {"Oracle",
             "UpdateLineByObjKeyAndLineNo",
             update,
             {L"UPDATE dw.qv_pro_line\nSET pl_line = ''\nWHERE pl_obj_key = 17 AND pl_line_no = 3"}},
            {"Teradata", "DeleteByObjKey", remove, {L"DELETE FROM dwh.qv_zt_pro_line WHERE pl_obj_key = 17;"}},
        },
        proLines);

    // Template and script lines use one class for all dialects, built with the variant's prefix
    // and terminator from TextsOf. The template line select puts ORDER BY on the WHERE line,
    // unlike the procedure and script lines, and the layout is compared exactly.
    RunCases<ITemLineTable>(
        {
            {"Db2",
             "Insert",
             [](ITemLineTable& t) { t.Insert(40, 1, L"'"); },
             {L"INSERT INTO DWH.qv_tem_line (tl_obj_key, tl_line_no, tl_line) VALUES (40, 1, '''');"}},
            {"Db2",
             "CopyToVersion",
             [](ITemLineTable& t) { t.CopyToVersion(2, 40); },
             {L"INSERT INTO DWH.qv_tem_line_v (tl_version_no, tl_obj_key, tl_line_no, tl_line) SELECT 2, tl_obj_key, "
              L"tl_line_no, tl_line FROM DWH.qv_tem_line WHERE tl_obj_key = 40;"}},
            {"Db2",
             "GetByObjKey",
             [](ITemLineTable& t) { t.GetByObjKey(40); },
             {L"SELECT tl_obj_key, tl_line_no, tl_line\nFROM DWH.qv_tem_line\nWHERE tl_obj_key = 40 ORDER BY "
              L"tl_line_no;"}},
            {"Oracle",
             "UpdateLineByObjKeyAndLineNo",
             [](ITemLineTable& t) { t.UpdateLineByObjKeyAndLineNo(40, 7, L"x"); },
             {L"UPDATE dw.qv_tem_line\nSET tl_line = 'x'\nWHERE tl_obj_key = 40 AND tl_line_no = 7"}},
            {"Oracle",
             "DeleteByObjKey",
             [](ITemLineTable& t) { t.DeleteByObjKey(40); },
             {L"DELETE FROM dw.qv_tem_line WHERE tl_obj_key = 40"}},
        },
        [](const std::string& variant, const std::shared_ptr<RecordingStatement>& statement) {
            return std::make_shared<TemLineTable>(TextsOf(variant), statement);
        });

    RunCases<IScrLineTable>(
        {
            {"SqlServer",
             "Insert",
             [](IScrLineTable& t) { t.Insert(9, 1, L"echo 'hi'"); },
             {L"INSERT INTO dbo.qv_scr_line (sl_obj_key, sl_line_no, sl_line) VALUES (9, 1, 'echo ''hi''');"}},
            {"SqlServer",
             "CopyToVersion",
             [](IScrLineTable& t) { t.CopyToVersion(4, 9); },
             {L"INSERT INTO dbo.qv_scr_line_v (sl_version_no, sl_obj_key, sl_line_no, sl_line) SELECT 4, sl_obj_key, "
              L"sl_line_no, sl_line FROM dbo.qv_scr_line WHERE sl_obj_key = 9;"}},
            {"SqlServer",
             "GetByObjKey",
             [](IScrLineTable& t) { t.GetByObjKey(9); },
             {L"SELECT sl_obj_key, sl_line_no, sl_line\nFROM dbo.qv_scr_line\nWHERE sl_obj_key = 9\nORDER BY "
              L"sl_line_no;"}},
            {"Oracle",
             "DeleteByObjKey",
             [](IScrLineTable& t) { t.DeleteByObjKey(9); },
             {L"DELETE FROM dw.qv_scr_line WHERE sl_obj_key = 9"}},
        },
        [](const std::string& variant, const std::shared_ptr<RecordingStatement>& statement) {
            return std::make_shared<ScrLineTable>(TextsOf(variant), statement);
        });
}

TEST(ProceduresTextTest, TemplateHeaderTextsInEachDialect)
{
    // The ten template header columns in table order.
    const std::wstring columns = L"th_obj_key, th_name, th_purpose, th_type, th_created, th_updated, th_author, "
                                 L"th_user_key, th_status, th_script_language_key";
    const std::wstring select = L"SELECT " + columns + L"\nFROM ";
    // A script language key of 0 is still written; with nullopt the column is left out of the
    // insert altogether.
    const auto insertWith = [](ITemHeaderTable& t) { t.Insert(40, L"O'Tem", L"p", L"S", L"me", 0); };
    const auto insertWithout = [](ITemHeaderTable& t) { t.Insert(40, L"O'Tem", L"p", L"S", L"me", std::nullopt); };
    const auto updated = [](ITemHeaderTable& t) { t.SetUpdatedNowByObjKey(40); };
    // The eight columns every template insert names; th_script_language_key is appended only when
    // a key is given.
    const std::wstring eight = L" (th_obj_key, th_name, th_purpose, th_type, th_author, th_user_key, th_created, "
                               L"th_updated";
    // Insert writes th_user_key 0 and the same clock value for th_created and th_updated.
    const std::wstring values = L"40, 'O''Tem', 'p', 'S', 'me', 0, ";
    // Teradata template headers use qv_tem_header for writes too, with no zt name. UpdateByObjKey
    // writes NULL for a missing script language, whereas Insert omits the column; UpdateByName
    // leaves th_name unchanged and matches it in upper case, as DeleteByName does.
    RunCases<ITemHeaderTable>(
        {
            {"SqlServer",
             "Insert",
             insertWith,
             {L"INSERT INTO dbo.qv_tem_header" + eight + L", th_script_language_key) VALUES (" + values
              + L"GETDATE(), GETDATE(), 0);"}},
            {"Db2",
             "Insert",
             insertWithout,
             {L"INSERT INTO DWH.qv_tem_header" + eight + L") VALUES (" + values
              + L"CURRENT TIMESTAMP, CURRENT TIMESTAMP);"}},
            {"Teradata",
             "Insert",
             insertWithout,
             {L"INSERT INTO dwh.qv_tem_header" + eight + L") VALUES (" + values
              + L"CURRENT_TIMESTAMP, CURRENT_TIMESTAMP);"}},
            {"Oracle",
             "Insert",
             insertWith,
             {L"INSERT INTO dw.qv_tem_header" + eight + L", th_script_language_key) VALUES (" + values
              + L"SYSDATE, SYSDATE, 0)"}},
            {"Oracle", "GetAll", [](ITemHeaderTable& t) { t.GetAll(); }, {select + L"dw.qv_tem_header\n"}},
            {"Db2",
             "GetByObjKey",
             [](ITemHeaderTable& t) { t.GetByObjKey(40); },
             {select + L"DWH.qv_tem_header\nWHERE th_obj_key = 40;"}},
            {"Db2",
             "GetByName",
             [](ITemHeaderTable& t) { t.GetByName(L"o'tem"); },
             {select + L"DWH.qv_tem_header\nWHERE UPPER(th_name) = UPPER('o''tem');"}},
            {"Db2",
             "GetByUserKey",
             [](ITemHeaderTable& t) { t.GetByUserKey(-1); },
             {select + L"DWH.qv_tem_header\nWHERE th_user_key = -1;"}},
            {"SqlServer",
             "SetUpdatedNowByObjKey",
             updated,
             {L"UPDATE dbo.qv_tem_header SET th_updated = GETDATE() WHERE th_obj_key = 40;"}},
            {"Db2",
             "SetUpdatedNowByObjKey",
             updated,
             {L"UPDATE DWH.qv_tem_header SET th_updated = CURRENT TIMESTAMP WHERE th_obj_key = 40;"}},
            {"Teradata",
             "SetUpdatedNowByObjKey",
             updated,
             {L"UPDATE dwh.qv_tem_header SET th_updated = CURRENT_TIMESTAMP WHERE th_obj_key = 40;"}},
            {"Oracle",
             "SetUpdatedNowByObjKey",
             updated,
             {L"UPDATE dw.qv_tem_header SET th_updated = SYSDATE WHERE th_obj_key = 40"}},
            {"Teradata",
             "UpdateByObjKey",
             [](ITemHeaderTable& t) { t.UpdateByObjKey(40, L"n", L"p'", L"S", L"a", std::nullopt); },
             {L"UPDATE dwh.qv_tem_header SET th_name = 'n', th_purpose = 'p''', th_type = 'S', th_author = 'a', "
              L"th_script_language_key = NULL WHERE th_obj_key = 40;"}},
            {"Teradata",
             "UpdateByName",
             [](ITemHeaderTable& t) { t.UpdateByName(L"n'", L"p", L"S", L"a", 7); },
             {L"UPDATE dwh.qv_tem_header SET th_purpose = 'p', th_type = 'S', th_author = 'a', "
              L"th_script_language_key = 7 WHERE UPPER(th_name) = UPPER('n''');"}},
            {"Teradata",
             "DeleteByObjKey",
             [](ITemHeaderTable& t) { t.DeleteByObjKey(40); },
             {L"DELETE FROM dwh.qv_tem_header WHERE th_obj_key = 40;"}},
            {"Teradata",
             "DeleteByName",
             [](ITemHeaderTable& t) { t.DeleteByName(L"n'"); },
             {L"DELETE FROM dwh.qv_tem_header WHERE UPPER(th_name) = UPPER('n''');"}},
            {"Oracle",
             "CopyToVersion",
             [](ITemHeaderTable& t) { t.CopyToVersion(3, 17); },
             {L"INSERT INTO dw.qv_tem_header_v (th_version_no, " + columns + L") SELECT 3, " + columns
              + L" FROM dw.qv_tem_header WHERE th_obj_key = 17"}},
        },
        MakeTem);
}

// The editing hold: setting or clearing it never overrides another user's hold, and the changes by user
// key address the one template they name.
TEST(ProceduresTextTest, TemplateHoldIsCompareAndSetAndUserKeyChangesAddressOneTemplate)
{
    // Setting and clearing both require the current holder to be NULL, 0 or the same user; the
    // update and delete by user key need both th_user_key and th_obj_key to match. The extra
    // spaces after SET are part of the texts sent and are compared exactly.
    RunCases<ITemHeaderTable>(
        {
            {"SqlServer",
             "SetUserKeyByObjKey",
             [](ITemHeaderTable& t) { t.SetUserKeyByObjKey(40, 5); },
             {L"UPDATE dbo.qv_tem_header SET     th_user_key = 5 WHERE th_obj_key = 40 AND (th_user_key IS NULL OR "
              L"th_user_key = 0 OR th_user_key = 5);"}},
            {"SqlServer",
             "ClearUserKeyByObjKey",
             [](ITemHeaderTable& t) { t.ClearUserKeyByObjKey(40, 5); },
             {L"UPDATE dbo.qv_tem_header SET     th_user_key = NULL WHERE th_obj_key = 40 AND (th_user_key IS NULL "
              L"OR th_user_key = 0 OR th_user_key = 5);"}},
            {"SqlServer",
             "UpdateByUserKey",
             [](ITemHeaderTable& t) { t.UpdateByUserKey(5, 40, L"n", L"p", L"S", L"O'a"); },
             {L"UPDATE dbo.qv_tem_header SET     th_name = 'n',     th_purpose = 'p',     th_type = 'S',     "
              L"th_author = 'O''a' WHERE th_user_key = 5 AND th_obj_key = 40;"}},
            {"SqlServer",
             "DeleteByUserKey",
             [](ITemHeaderTable& t) { t.DeleteByUserKey(5, 40); },
             {L"DELETE FROM dbo.qv_tem_header WHERE th_user_key = 5 AND th_obj_key = 40;"}},
        },
        MakeTem);
}

TEST(ProceduresTextTest, TemplateUsageQueryReadsLinksAndSourceMappingsInOneStatement)
{
    auto statement = std::make_shared<RecordingStatement>();
    const auto table = MakeTem("Db2", statement);
    // The result is empty, and exactly one statement is sent for both kinds of user.
    EXPECT_TRUE(table->GetObjectsUsingTemplate(-8).empty());
    std::wstring slots;
    // Builds ta_val_1 = -8 OR ta_val_2 = -8 and so on up to ta_val_12, one test per link slot.
    for (int slot = 1; slot <= 12; ++slot)
        slots += (slot == 1 ? L"ta_val_" : L" OR ta_val_") + std::to_wstring(slot) + L" = -8";
    const std::wstring nullIndicator = L"CAST(NULL AS CHAR(1))";
    std::wstring nullIndicators;
    // Ten NULL indicators for slots 3 to 12, since a source mapping row fills only slots 1 and 2.
    for (int slot = 3; slot <= 12; ++slot)
        nullIndicators += L", " + nullIndicator;
    // Both halves of the UNION ALL have 26 columns: key, object type, twelve indicators and twelve
    // values. A source mapping row reports type 69, with indicator 1 for its update template key
    // and indicator 2 for its custom template key, and the other ten slots NULL.
    EXPECT_EQ(statement->texts,
              std::vector<std::wstring>{
                  L"SELECT ta_obj_key, oo_type_key, ta_ind_1, ta_ind_2, ta_ind_3, ta_ind_4, ta_ind_5, ta_ind_6, "
                  L"ta_ind_7, ta_ind_8, ta_ind_9, ta_ind_10, ta_ind_11, ta_ind_12, ta_val_1, ta_val_2, ta_val_3, "
                  L"ta_val_4, ta_val_5, ta_val_6, ta_val_7, ta_val_8, ta_val_9, ta_val_10, ta_val_11, ta_val_12 FROM "
                  L"DWH.qv_table_attributes JOIN DWH.qv_obj_object ON ta_obj_key = oo_obj_key WHERE ta_type = 'L' AND ("
                  + slots + L") UNION ALL SELECT sma_source_mapping_key, 69, '1', '2'" + nullIndicators
                  + L", sma_update_template_key, sma_custom_template_key, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                    L"NULL, NULL, NULL FROM DWH.qv_source_mapping_att WHERE sma_update_template_key = -8 OR "
                    L"sma_custom_template_key = -8;"});
    EXPECT_TRUE(statement->bound.empty());
    EXPECT_EQ(statement->cursorCloses, 1) << "the row set is read and released inside the call";
}

TEST(ProceduresTextTest, ScriptHeaderTextsInEachDialect)
{
    // The 25 script header columns in table order.
    const std::wstring columns =
        L"sh_obj_key, sh_name, sh_purpose, sh_type, sh_user_key, sh_connect_key, sh_created, sh_updated, "
        L"sh_compiled, sh_author, sh_status, sh_doc_1, sh_doc_2, sh_doc_3, sh_lock_ind, sh_checkout_by, "
        L"sh_checkout_till, sh_checkout_reason, sh_modified, sh_created_by, sh_last_modify_by, sh_modify_history, "
        L"sh_template_type, sh_template_key, sh_script_language_key";
    const std::wstring select = L"SELECT " + columns + L"\nFROM ";
    // The eleven columns every script insert names; sh_script_language_key is appended only when a
    // key is given.
    const std::wstring eleven = L" (sh_obj_key, sh_name, sh_purpose, sh_type, sh_user_key, sh_created, sh_updated, "
                                L"sh_compiled, sh_author, sh_status, sh_connect_key";
    // Unlike the other headers, the script insert starts VALUES on a new line.
    const std::wstring values = L")\nVALUES (9, 'O''Scr', 'p', 'U', 0, ";
    // The last two arguments are the script language and the connect key; the VALUES list writes
    // the connect key first, as in 3, 2.
    const auto insertWith = [](IScrHeaderTable& t) { t.Insert(9, L"O'Scr", L"p", L"U", L"a", L"s", true, 2, 3); };
    const auto insertWithout = [](IScrHeaderTable& t) {
        t.Insert(9, L"O'Scr", L"p", L"U", L"a", L"s", false, std::nullopt, 3);
    };
    const auto updated = [](IScrHeaderTable& t) { t.SetUpdatedNowByObjKey(9); };
    // For a missing updated time, Db2 writes CAST(NULL AS TIMESTAMP) while Oracle writes a plain
    // NULL. SetTypeAndScriptLanguageByObjKey writes NULL for nullopt and the number otherwise.
    RunCases<IScrHeaderTable>(
        {
            {"SqlServer",
             "Insert",
             insertWith,
             {L"INSERT INTO dbo.qv_scr_header" + eleven + L", sh_script_language_key" + values
              + L"GETDATE(), GETDATE() - 1, NULL, 'a', 's', 3, 2);"}},
            {"Db2",
             "Insert",
             insertWithout,
             {L"INSERT INTO DWH.qv_scr_header" + eleven + values
              + L"CURRENT TIMESTAMP, CAST(NULL AS TIMESTAMP), CAST(NULL AS TIMESTAMP), 'a', 's', 3);"}},
            {"Teradata",
             "Insert",
             insertWith,
             {L"INSERT INTO dwh.qv_scr_header" + eleven + L", sh_script_language_key" + values
              + L"CURRENT_TIMESTAMP, CURRENT_TIMESTAMP - INTERVAL '1' SECOND, NULL, 'a', 's', 3, 2);"}},
            {"Oracle",
             "Insert",
             insertWithout,
             {L"INSERT INTO dw.qv_scr_header" + eleven + values + L"SYSDATE, NULL, NULL, 'a', 's', 3)"}},
            {"Db2",
             "CopyToVersion",
             [](IScrHeaderTable& t) { t.CopyToVersion(3, 17); },
             {L"INSERT INTO DWH.qv_scr_header_v (sh_version_no, " + columns + L") SELECT 3, " + columns
              + L" FROM DWH.qv_scr_header WHERE sh_obj_key = 17;"}},
            {"Oracle",
             "GetByObjKey",
             [](IScrHeaderTable& t) { t.GetByObjKey(9); },
             {select + L"dw.qv_scr_header\nWHERE sh_obj_key = 9"}},
            {"Oracle",
             "GetAllOrderedByName",
             [](IScrHeaderTable& t) { t.GetAllOrderedByName(); },
             {select + L"dw.qv_scr_header\nORDER BY UPPER(sh_name)"}},
            {"Oracle",
             "GetByName",
             [](IScrHeaderTable& t) { t.GetByName(L"o'scr"); },
             {select + L"dw.qv_scr_header\nWHERE UPPER(sh_name) = UPPER('o''scr')"}},
            {"SqlServer",
             "SetTypeAndScriptLanguageByObjKey",
             [](IScrHeaderTable& t) { t.SetTypeAndScriptLanguageByObjKey(9, L"'", std::nullopt); },
             {L"UPDATE dbo.qv_scr_header SET sh_type = '''', sh_script_language_key = NULL WHERE sh_obj_key = 9;"}},
            {"SqlServer",
             "SetTypeAndScriptLanguageByObjKey",
             [](IScrHeaderTable& t) { t.SetTypeAndScriptLanguageByObjKey(9, L"U", 1); },
             {L"UPDATE dbo.qv_scr_header SET sh_type = 'U', sh_script_language_key = 1 WHERE sh_obj_key = 9;"}},
            {"SqlServer",
             "SetUpdatedNowByObjKey",
             updated,
             {L"UPDATE dbo.qv_scr_header SET sh_updated = GETDATE() WHERE sh_obj_key = 9;"}},
            {"Db2",
             "SetUpdatedNowByObjKey",
             updated,
             {L"UPDATE DWH.qv_scr_header SET sh_updated = CURRENT TIMESTAMP WHERE sh_obj_key = 9;"}},
            {"Teradata",
             "SetUpdatedNowByObjKey",
             updated,
             {L"UPDATE dwh.qv_scr_header SET sh_updated = CURRENT_TIMESTAMP WHERE sh_obj_key = 9;"}},
            {"Oracle",
             "SetUpdatedNowByObjKey",
             updated,
             {L"UPDATE dw.qv_scr_header SET sh_updated = SYSDATE WHERE sh_obj_key = 9"}},
            {"Teradata",
             "DeleteByObjKey",
             [](IScrHeaderTable& t) { t.DeleteByObjKey(9); },
             {L"DELETE FROM dwh.qv_scr_header WHERE sh_obj_key = 9;"}},
        },
        MakeScr);
}

// A table class refuses a null statement, and also a prefix that holds ;--, in both cases with
// std::invalid_argument.
TEST(ProceduresTextTest, NoTableWithoutAStatementOrWithAnUnsafePrefix)
{
    EXPECT_THROW(ProHeaderTableTeradata({L"dwh.", L";"}, nullptr), std::invalid_argument);
    EXPECT_THROW(TemLineTable({L"dwh.", L";"}, nullptr), std::invalid_argument);
    EXPECT_THROW(ScrLineTable({L"dwh;--.", L";"}, std::make_shared<RecordingStatement>()), std::invalid_argument);
}

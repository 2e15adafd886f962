/*
 * Pins the exact SQL text that the scheduler tables send in four dialects to a RecordingStatement.
 * As these tests use it, the statement keeps each text in texts, answers reads from the numbers
 * queued in rows, and holds live bindings in bound. Table-driven tests build a fresh statement for
 * each Case, create the table for that case's variant, run one call and compare the whole list of
 * texts. The other tests drive a table directly and check prefixes, suffixes or counts. Sample
 * values carry an apostrophe, negative numbers and empty strings, so quoting, signs and empties
 * all show up in the text.
 */
#include "../VariantTables.h"
#include "DaoLib/scheduler/WrkAuditLogTable.h"
#include "DaoLib/scheduler/WrkDependencyTable.h"
#include "DaoLib/scheduler/WrkErrorLogTable.h"
#include "DaoLib/scheduler/WrkJobCtrlTable.h"
#include "DaoLib/scheduler/WrkJobDependencyTableDb2.h"
#include "DaoLib/scheduler/WrkJobDependencyTableOracle.h"
#include "DaoLib/scheduler/WrkJobDependencyTableSqlServer.h"
#include "DaoLib/scheduler/WrkJobDependencyTableTeradata.h"
#include "DaoLib/scheduler/WrkJobRunTable.h"
#include "DaoLib/scheduler/WrkJobThreadTableDb2.h"
#include "DaoLib/scheduler/WrkJobThreadTableOracle.h"
#include "DaoLib/scheduler/WrkJobThreadTableSqlServer.h"
#include "DaoLib/scheduler/WrkJobThreadTableTeradata.h"
#include "DaoLib/scheduler/WrkMonJobTable.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableDb2.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableOracle.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableSqlServer.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableTeradata.h"
#include "DaoLib/scheduler/WrkTaskScrLineTable.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Builds a table whose one class serves every dialect. The variant only picks the texts passed in,
// so this fits RunCases as the maker for WrkDependencyTable.
template <typename Table>
std::shared_ptr<Table> MakeSingle(const std::string& variant, const std::shared_ptr<RecordingStatement>& statement)
{
    return std::make_shared<Table>(TextsOf(variant), statement);
}

// One row of a table-driven test. It holds the dialect name given to the maker, a label used only
// in the failure trace, the call to make on the table, and every text that call must send, in
// order.
template <typename Interface>
struct Case
{
    std::string variant;
    std::string operation;
    // Takes the table by reference. The lambdas discard read results and check only returns that
    // matter, such as an insert's new key.
    std::function<void(Interface&)> run;
    std::vector<std::wstring> expected;
};

// Make is any callable that takes the variant and the statement and returns a shared_ptr usable as
// Interface, such as MakeSingle or a MakeVariant instance.
template <typename Interface, typename Make>
void RunCases(const std::vector<Case<Interface>>& cases, Make make)
{
    for (const Case<Interface>& c : cases)
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        // A new statement per case keeps one case's texts and queued rows out of the next case.
        auto statement = std::make_shared<RecordingStatement>();
        // 42 is the one value queued, so an insert that reads its new key back returns 42, as the
        // insert lambdas expect.
        statement->rows = {42};
        const std::shared_ptr<Interface> table = make(c.variant, statement);
        c.run(*table);
        // Compares the whole sequence, so an extra, missing or reordered text fails. For example,
        // the Teradata insert must send exactly its five texts, from BEGIN TRANSACTION to END
        // TRANSACTION.
        EXPECT_EQ(statement->texts, c.expected);
        EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the operation";
    }
}

// These MakeVariant instances serve the interfaces that have one class per dialect. Each is called
// as MakeTask(variant, statement), as in TaskInsertWithoutAKeyBackGivesMinusOne.
const auto MakeTask = MakeVariant<IWrkTaskCtrlTable, WrkTaskCtrlTableSqlServer, WrkTaskCtrlTableDb2,
                                  WrkTaskCtrlTableTeradata, WrkTaskCtrlTableOracle>;
const auto MakeJobDependency =
    MakeVariant<IWrkJobDependencyTable, WrkJobDependencyTableSqlServer, WrkJobDependencyTableDb2,
                WrkJobDependencyTableTeradata, WrkJobDependencyTableOracle>;
const auto MakeThread = MakeVariant<IWrkJobThreadTable, WrkJobThreadTableSqlServer, WrkJobThreadTableDb2,
                                    WrkJobThreadTableTeradata, WrkJobThreadTableOracle>;

// Lists every task column in the order selects use. Expected selects and the Teradata and Oracle
// inserts, which name the key column themselves, are built from it.
const std::wstring TaskColumns =
    L"wtc_task_key, wtc_job_key, wtc_obj_key, wtc_name, wtc_type, wtc_sequence, wtc_obj_type, wtc_action_type, "
    L"wtc_order, wtc_order_a, wtc_order_b, wtc_order_c, wtc_run_status, wtc_audit_status, wtc_started, "
    L"wtc_completed, wtc_avg_elapsed, wtc_avg_count, wtc_task_fatal, wtc_task_error, wtc_task_warning, "
    L"wtc_task_info, wtc_task_okay, wtc_chkp_number, wtc_abort_level, wtc_action_ind";
// Columns wtc_job_key to wtc_action_ind, as an insert lists them.
const std::wstring TaskInsertColumns = TaskColumns.substr(std::wstring(L"wtc_task_key, ").size());

// Gives each field a distinct value, so a column out of place shows as a wrong number in the text.
// The name has an apostrophe to check doubling, runStatus is empty to check '', and abortLevel is
// negative. completed is not set and appears in each dialect's NULL form.
IWrkTaskCtrlTable::TaskValues SampleTask()
{
    IWrkTaskCtrlTable::TaskValues values;
    values.name = L"O'Task";
    values.type = L"L";
    values.sequence = 1;
    values.objType = 8;
    values.actionType = 2;
    values.order = 3;
    values.orderA = 4;
    values.orderB = 5;
    values.orderC = 6;
    values.runStatus = L"";
    values.auditStatus = L"C";
    // The last field is the fraction in nanoseconds. 123456789 appears as .1234567 in the
    // seven-digit texts, and Oracle's TO_DATE form drops the fraction.
    values.started = TIMESTAMP_STRUCT{2024, 2, 29, 13, 5, 9, 123456789};
    values.avgElapsed = 7;
    values.avgCount = 8;
    values.taskFatal = 9;
    values.taskError = 10;
    values.taskWarning = 11;
    values.taskInfo = 12;
    values.taskOkay = 13;
    values.chkpNumber = 14;
    values.abortLevel = -15;
    values.actionInd = L"Y";
    return values;
}

// Renders SampleTask from name through actionInd, closing parenthesis included, using the
// dialect's forms for started and for the unset completed. The caller writes the job and object
// keys in front of it.
std::wstring SampleValues(const std::wstring& started, const std::wstring& null)
{
    return L"'O''Task', 'L', 1, 8, 2, 3, 4, 5, 6, '', 'C', " + started + L", " + null
           + L", 7, 8, 9, 10, 11, 12, 13, 14, -15, 'Y')";
}

// Renders the SET list every task update shares, from wtc_type on. Callers put whichever of
// wtc_job_key and wtc_name their update sets in front of it. The odd spacing is part of the exact
// texts compared.
std::wstring SampleAssignments(const std::wstring& started, const std::wstring& null)
{
    return L"wtc_type = 'L',     wtc_sequence = 1,     wtc_obj_type = 8,     wtc_action_type = 2,     "
           L"wtc_order = 3,     wtc_order_a = 4,     wtc_order_b = 5,     wtc_order_c = 6,     wtc_run_status = '',  "
           L"   wtc_audit_status = 'C',     wtc_started = "
           + started + L",     wtc_completed = " + null
           + L",     wtc_avg_elapsed = 7,     wtc_avg_count = 8,     wtc_task_fatal = 9,     wtc_task_error = 10,  "
             L"   wtc_task_warning = 11,     wtc_task_info = 12,     wtc_task_okay = 13,     wtc_chkp_number = 14,  "
             L"   wtc_abort_level = -15,     wtc_action_ind = 'Y'";
}
} // namespace

// Checks the Oracle job control texts by prefix, suffix and pieces, since the select lists many
// columns. The schema is dw., there is no terminator, and the apostrophe in O'Job is doubled.
TEST(SchedulerTextTest, JobTexts)
{
    const std::wstring select = L"SELECT wjc_job_key, wjc_name, wjc_description";
    auto statement = std::make_shared<RecordingStatement>();
    WrkJobCtrlTable jobs(RepositoryContext(TextsOf("Oracle"), DatabaseOracle), statement);
    jobs.GetAll();
    jobs.GetByName(L"O'Job");
    // A negative user key is written bare as -1, with no quotes.
    jobs.SetUserKeyByName(L"O'Job", -1);
    jobs.DeleteByJobKey(7);
    ASSERT_EQ(statement->texts.size(), 4u);
    EXPECT_EQ(statement->texts[0].substr(0, select.size()), select);
    EXPECT_EQ(statement->texts[0].find(L"pwd"), std::wstring::npos) << "the run password is not read with the job";
    EXPECT_NE(statement->texts[0].find(L"wjc_run_userid, wjc_doc_1,"), std::wstring::npos);
    EXPECT_TRUE(statement->texts[0].ends_with(L", wjc_idle_thread_wait\nFROM dw.qv_wrk_job_ctrl\nORDER BY wjc_name"));
    EXPECT_TRUE(statement->texts[1].ends_with(L"\nFROM dw.qv_wrk_job_ctrl\nWHERE UPPER(wjc_name) = UPPER('O''Job')"));
    EXPECT_EQ(statement->texts[2],
              L"UPDATE dw.qv_wrk_job_ctrl SET     wjc_user_key = -1 WHERE UPPER(wjc_name) = UPPER('O''Job')");
    EXPECT_EQ(statement->texts[3], L"DELETE FROM dw.qv_wrk_job_ctrl WHERE wjc_job_key = 7");
}

// The run passwords are read on their own, by the key of the job or of the run.
TEST(SchedulerTextTest, RunPasswordTexts)
{
    // No rows are queued, so both reads find nothing and give a false result, yet each read's text
    // is still sent.
    auto statement = std::make_shared<RecordingStatement>();
    EXPECT_FALSE(WrkJobCtrlTable(RepositoryContext(TextsOf("Oracle"), DatabaseOracle), statement).GetRunPassword(-7));
    // WrkJobRunTable takes the texts directly rather than a RepositoryContext. Its SQL Server text
    // ends in a semicolon, while the Oracle text above does not.
    EXPECT_FALSE(WrkJobRunTable(TextsOf("SqlServer"), statement).GetRunPassword(7, 3));
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{L"SELECT wjc_run_pwd\nFROM dw.qv_wrk_job_ctrl\nWHERE wjc_job_key = -7",
                                         L"SELECT wjr_run_pwd\nFROM dbo.qv_wrk_job_run\nWHERE wjr_job_key = 7 AND "
                                         L"wjr_sequence = 3;"}));
    EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the read";
}

// The rename finds the one job of the name, refuses a name another job has, and renames the job by its key
// and the rows that name it in one transaction.
TEST(SchedulerTextTest, JobRenameChecksThenRenamesEverythingInOneTransaction)
{
    auto statement = std::make_shared<RecordingStatement>();
    // Queued answers in order: 1 job has the old name, its key is 12, and 0 other jobs have the
    // new name.
    statement->rows = {1, 12, 0};
    WrkJobCtrlTable jobs(RepositoryContext(TextsOf("SqlServer"), DatabaseSqlServer), statement);
    // Three reads come first, then one transaction. It renames the job by key 12, then renames by
    // name in both dependency name columns and in the monitoring table.
    jobs.RenameJob(L"O'Old", L"New");
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"SELECT COUNT(*) FROM dbo.qv_wrk_job_ctrl WHERE UPPER(wjc_name) = UPPER('O''Old');",
                  L"SELECT wjc_job_key FROM dbo.qv_wrk_job_ctrl WHERE UPPER(wjc_name) = UPPER('O''Old');",
                  L"SELECT COUNT(*) FROM dbo.qv_wrk_job_ctrl WHERE UPPER(wjc_name) = UPPER('New') AND wjc_job_key <> "
                  L"12;",
                  L"BEGIN TRANSACTION;", L"UPDATE dbo.qv_wrk_job_ctrl SET     wjc_name = 'New' WHERE wjc_job_key = 12;",
                  L"UPDATE dbo.qv_wrk_job_dependency SET     wjd_parent_job_name = 'New' WHERE "
                  L"UPPER(wjd_parent_job_name) = UPPER('O''Old');",
                  L"UPDATE dbo.qv_wrk_job_dependency SET     wjd_child_job_name = 'New' WHERE "
                  L"UPPER(wjd_child_job_name) = UPPER('O''Old');",
                  L"UPDATE dbo.qv_wrk_mon_job SET     wmj_job_name = 'New' WHERE UPPER(wmj_job_name) = "
                  L"UPPER('O''Old');",
                  L"COMMIT TRANSACTION;"}));

    statement->texts.clear();
    // This time 1 other job already has the name Taken, so the rename stops after its third read
    // and opens no transaction.
    statement->rows = {1, 12, 1};
    EXPECT_EQ(ErrorOf([&] { jobs.RenameJob(L"O'Old", L"Taken"); }),
              "Cannot rename the scheduler job [O'Old] to [Taken]: another job has that name");
    EXPECT_EQ(statement->texts.size(), 3u) << "nothing is changed";

    statement->texts.clear();
    // A count of 2 fails at the first read, before any key is looked up.
    statement->rows = {2};
    EXPECT_EQ(ErrorOf([&] { jobs.RenameJob(L"Twice", L"New"); }),
              "Cannot rename the scheduler job [Twice]: 2 jobs have that name");
    statement->texts.clear();
    // A count of 0 ends the rename quietly after that first count.
    statement->rows = {0};
    jobs.RenameJob(L"Nobody", L"New");
    EXPECT_EQ(statement->texts.size(), 1u) << "a name that no job has changes nothing";
}

// Covers each IWrkTaskCtrlTable call in at least one dialect, and the insert in all four, since
// each database returns a new key differently.
TEST(SchedulerTextTest, TaskTextsInEachDialect)
{
    // The select prefix shared by every task read, up to the table name. Each case adds the table
    // name with its schema.
    const std::wstring select = L"SELECT " + TaskColumns + L"\nFROM ";
    // One shared lambda, so every dialect's insert must return the 42 queued by RunCases as the
    // new task key.
    const auto insert = [](IWrkTaskCtrlTable& t) { EXPECT_EQ(t.Insert(70, 100, SampleTask()), 42); };
    // The seven fraction digits of the sample start time: 123456789 ns cut to 1234567.
    const std::wstring ts7 = L"'2024-02-29 13:05:09.1234567'";
    // Oracle writes the start time through TO_DATE, to the second, with no fraction.
    const std::wstring oracleTs = L"TO_DATE('2024-02-29 13:05:09', 'yyyy-mm-dd hh24:mi:ss')";
    // SQL Server captures the key with OUTPUT into a table variable, then selects it. Db2 selects
    // it from FINAL TABLE of the insert. Teradata inserts NULL for the key inside a write-locked
    // transaction and reads the key back by job, object and name. Oracle inserts nextval and reads
    // currval in a second text. Schemas are dbo., DWH., dwh. and dw.; only Oracle has no
    // semicolon. In GetByJobKey, a second argument of 0 gives ASC and -1 gives DESC.
    RunCases<IWrkTaskCtrlTable>(
        {
            {"SqlServer",
             "Insert",
             insert,
             {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_wrk_task_ctrl (" + TaskInsertColumns
              + L") OUTPUT INSERTED.wtc_task_key INTO @keys VALUES (70, 100, " + SampleValues(ts7, L"NULL")
              + L";\nSET NOCOUNT OFF;\nSELECT k FROM @keys;"}},
            {"Db2",
             "Insert",
             insert,
             {L"SELECT wtc_task_key FROM FINAL TABLE (INSERT INTO DWH.qv_wrk_task_ctrl (" + TaskInsertColumns
              + L") VALUES (70, 100, " + SampleValues(ts7, L"CAST(NULL AS TIMESTAMP)") + L");"}},
            {"Teradata",
             "Insert",
             insert,
             {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_wrk_task_ctrl FOR WRITE;",
              L"INSERT INTO dwh.qv_wrk_task_ctrl (" + TaskColumns + L") VALUES (NULL, 70, 100, "
                  + SampleValues(ts7, L"NULL") + L";",
              L"SELECT wtc_task_key FROM dwh.qv_wrk_task_ctrl WHERE wtc_job_key = 70 AND wtc_obj_key = 100 AND "
              L"UPPER(wtc_name) = UPPER('O''Task');",
              L"END TRANSACTION;"}},
            {"Oracle",
             "Insert",
             insert,
             {L"INSERT INTO dw.qv_wrk_task_ctrl (" + TaskColumns
                  + L") VALUES (dw.qv_wrk_task_ctrl_seq.nextval, 70, 100, " + SampleValues(oracleTs, L"NULL"),
              L"SELECT dw.qv_wrk_task_ctrl_seq.currval FROM dual"}},
            {"Teradata",
             "GetByTaskKey",
             [](IWrkTaskCtrlTable& t) { t.GetByTaskKey(-5); },
             {select + L"dwh.qv_wrk_task_ctrl\nWHERE wtc_task_key = -5;"}},
            {"Teradata",
             "GetByJobKey ascending",
             [](IWrkTaskCtrlTable& t) { t.GetByJobKey(70, 0); },
             {select + L"dwh.qv_wrk_task_ctrl\nWHERE wtc_job_key = 70\nORDER BY wtc_order ASC;"}},
            {"Teradata",
             "GetByJobKey descending",
             [](IWrkTaskCtrlTable& t) { t.GetByJobKey(70, -1); },
             {select + L"dwh.qv_wrk_task_ctrl\nWHERE wtc_job_key = 70\nORDER BY wtc_order DESC;"}},
            {"Oracle",
             "GetByObjKeyAndObjType",
             [](IWrkTaskCtrlTable& t) { t.GetByObjKeyAndObjType(100, 8); },
             {select + L"dw.qv_wrk_task_ctrl\nWHERE wtc_obj_key = 100 AND wtc_obj_type = 8"}},
            {"Oracle",
             "GetByName",
             [](IWrkTaskCtrlTable& t) { t.GetByName(L"O'Task"); },
             {select + L"dw.qv_wrk_task_ctrl\nWHERE UPPER(wtc_name) = UPPER('O''Task')"}},
            // SQL Server too: the caller's job, not the identity of another table that any session moves on.
            {"SqlServer",
             "GetByJobKeyAndOrder",
             [](IWrkTaskCtrlTable& t) { t.GetByJobKeyAndOrder(70, 3); },
             {select + L"dbo.qv_wrk_task_ctrl\nWHERE wtc_job_key = 70 AND wtc_order = 3;"}},
            {"SqlServer",
             "GetByNameJobKeyAndActionType",
             [](IWrkTaskCtrlTable& t) { t.GetByNameJobKeyAndActionType(70, L"O'Task", 2); },
             {select
              + L"dbo.qv_wrk_task_ctrl\nWHERE UPPER(wtc_name) = UPPER('O''Task')\nAND wtc_job_key = 70\nAND "
                L"wtc_action_type = 2;"}},
            {"Db2",
             "UpdateByTaskKey",
             [](IWrkTaskCtrlTable& t) { t.UpdateByTaskKey(5, 70, 100, SampleTask()); },
             {L"UPDATE DWH.qv_wrk_task_ctrl SET     wtc_job_key = 70,     wtc_name = 'O''Task',     "
              + SampleAssignments(ts7, L"CAST(NULL AS TIMESTAMP)") + L" WHERE wtc_task_key = 5;"}},
            {"Teradata",
             "UpdateByJobKey",
             [](IWrkTaskCtrlTable& t) { t.UpdateByJobKey(70, 5, 100, SampleTask()); },
             {L"UPDATE dwh.qv_wrk_task_ctrl SET     wtc_name = 'O''Task',     " + SampleAssignments(ts7, L"NULL")
              + L" WHERE wtc_job_key = 70 AND wtc_task_key = 5;"}},
            {"Teradata",
             "UpdateByObjKeyAndObjType",
             [](IWrkTaskCtrlTable& t) { t.UpdateByObjKeyAndObjType(100, 5, 70, SampleTask()); },
             {L"UPDATE dwh.qv_wrk_task_ctrl SET     wtc_name = 'O''Task',     " + SampleAssignments(ts7, L"NULL")
              + L" WHERE wtc_obj_key = 100 AND wtc_obj_type = 8 AND wtc_task_key = 5 AND wtc_job_key = 70;"}},
            {"Oracle",
             "UpdateByName",
             [](IWrkTaskCtrlTable& t) { t.UpdateByName(L"O'Task", 5, 70, 100, SampleTask()); },
             {L"UPDATE dw.qv_wrk_task_ctrl SET     " + SampleAssignments(oracleTs, L"NULL")
              + L" WHERE UPPER(wtc_name) = UPPER('O''Task') AND wtc_task_key = 5 AND wtc_job_key = 70"}},
            {"Oracle",
             "DeleteByTaskKey",
             [](IWrkTaskCtrlTable& t) { t.DeleteByTaskKey(5); },
             {L"DELETE FROM dw.qv_wrk_task_ctrl WHERE wtc_task_key = 5"}},
            {"Oracle",
             "DeleteByJobKey",
             [](IWrkTaskCtrlTable& t) { t.DeleteByJobKey(70); },
             {L"DELETE FROM dw.qv_wrk_task_ctrl WHERE wtc_job_key = 70"}},
            {"Oracle",
             "DeleteByObjKeyAndObjType",
             [](IWrkTaskCtrlTable& t) { t.DeleteByObjKeyAndObjType(100, 8); },
             {L"DELETE FROM dw.qv_wrk_task_ctrl WHERE wtc_obj_key = 100 AND wtc_obj_type = 8"}},
            {"Db2",
             "DeleteByObjNameAndType",
             [](IWrkTaskCtrlTable& t) { t.DeleteByObjNameAndType(L"O'Obj", L'\''); },
             {L"DELETE FROM DWH.qv_wrk_task_ctrl\nWHERE wtc_obj_key = (\n    SELECT oo_obj_key\n    FROM "
              L"DWH.qv_obj_object\n    WHERE UPPER(oo_name) = UPPER('O''Obj')\n)\nAND UPPER(wtc_type) = "
              L"UPPER('''');"}},
            {"Db2",
             "DeleteByName",
             [](IWrkTaskCtrlTable& t) { t.DeleteByName(L"O'Task"); },
             {L"DELETE FROM DWH.qv_wrk_task_ctrl WHERE UPPER(wtc_name) = UPPER('O''Task');"}},
        },
        MakeTask);
}

// With no rows queued, the Teradata insert's key read gets nothing back, and Insert returns -1.
TEST(SchedulerTextTest, TaskInsertWithoutAKeyBackGivesMinusOne)
{
    auto statement = std::make_shared<RecordingStatement>();
    const auto tasks = MakeTask("Teradata", statement);
    EXPECT_EQ(tasks->Insert(70, 100, SampleTask()), -1);
    EXPECT_TRUE(statement->bound.empty());
}

// WrkDependencyTable is one class for every dialect, so MakeSingle builds it, and only the schema
// and terminator change with the variant.
TEST(SchedulerTextTest, DependencyTexts)
{
    // Keys such as -1 and -3 check that negative keys are written bare. In GetByJobKey, a second
    // argument of 5 orders by child task key descending.
    RunCases<IWrkDependencyTable>(
        {
            {"SqlServer",
             "Insert",
             [](IWrkDependencyTable& t) { t.Insert(70, -1, 2); },
             {L"INSERT INTO dbo.qv_wrk_dependency (wdp_job_key, wdp_parent_task_key, wdp_child_task_key) VALUES (70, "
              L"-1, 2);"}},
            {"SqlServer",
             "GetByJobKey",
             [](IWrkDependencyTable& t) { t.GetByJobKey(70, 5); },
             {L"SELECT wdp_job_key, wdp_parent_task_key, wdp_child_task_key\nFROM dbo.qv_wrk_dependency\nWHERE "
              L"wdp_job_key = 70\nORDER BY wdp_child_task_key DESC;"}},
            {"Oracle",
             "GetByParentTaskKey",
             [](IWrkDependencyTable& t) { t.GetByParentTaskKey(1); },
             {L"SELECT wdp_job_key, wdp_parent_task_key, wdp_child_task_key\nFROM dw.qv_wrk_dependency\nWHERE "
              L"wdp_parent_task_key = 1"}},
            {"Oracle",
             "GetByChildTaskKey",
             [](IWrkDependencyTable& t) { t.GetByChildTaskKey(2); },
             {L"SELECT wdp_job_key, wdp_parent_task_key, wdp_child_task_key\nFROM dw.qv_wrk_dependency\nWHERE "
              L"wdp_child_task_key = 2"}},
            {"Db2",
             "DeleteOrphansByJobKey",
             [](IWrkDependencyTable& t) { t.DeleteOrphansByJobKey(-3); },
             {L"DELETE FROM DWH.qv_wrk_dependency WHERE wdp_job_key = -3 AND wdp_job_key NOT IN (\n    SELECT "
              L"wjc_job_key\n    FROM DWH.qv_wrk_job_ctrl\n);"}},
            {"Db2",
             "DeleteByJobKeyAndTaskKey",
             [](IWrkDependencyTable& t) { t.DeleteByJobKeyAndTaskKey(70, 2); },
             {L"DELETE FROM DWH.qv_wrk_dependency WHERE wdp_job_key = 70 AND (wdp_parent_task_key = 2 OR "
              L"wdp_child_task_key = 2);"}},
        },
        MakeSingle<WrkDependencyTable>);
}

// Uses the same four insert schemes as the task table, keyed by wjd_sequence. Teradata reads the
// new sequence back by the parent and child names.
TEST(SchedulerTextTest, JobDependencyTextsInEachDialect)
{
    // The insert must return the 42 queued by RunCases, and the negative wait interval -6 is
    // written unchanged.
    const auto insert = [](IWrkJobDependencyTable& t) { EXPECT_EQ(t.Insert(L"O'Parent", L"Child", 5, -6, L"Y"), 42); };
    // Ends with the closing parenthesis, so the expected texts add " VALUES (" or " OUTPUT ..."
    // straight after it.
    const std::wstring columns = L"wjd_parent_job_name, wjd_child_job_name, wjd_first_check_lag, wjd_wait_interval, "
                                 L"wjd_require_parent)";
    // Ends with its own closing parenthesis; 'O''Parent' is the parent name with its apostrophe
    // doubled.
    const std::wstring values = L"'O''Parent', 'Child', 5, -6, 'Y')";
    const std::wstring select = L"SELECT wjd_sequence, wjd_parent_job_name, wjd_child_job_name, wjd_first_check_lag, "
                                L"wjd_wait_interval, wjd_require_parent\nFROM ";
    // Each update selects by one name plus wjd_sequence 9 and sets the other name, the lag, the
    // interval and the require flag. The orphan delete removes the child's rows only where no job
    // control row has that name.
    RunCases<IWrkJobDependencyTable>(
        {
            {"SqlServer",
             "Insert",
             insert,
             {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_wrk_job_dependency (" + columns
              + L" OUTPUT INSERTED.wjd_sequence INTO @keys VALUES (" + values
              + L";\nSET NOCOUNT OFF;\nSELECT k FROM @keys;"}},
            {"Db2",
             "Insert",
             insert,
             {L"SELECT wjd_sequence FROM FINAL TABLE (INSERT INTO DWH.qv_wrk_job_dependency (" + columns + L" VALUES ("
              + values + L");"}},
            {"Teradata",
             "Insert",
             insert,
             {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_wrk_job_dependency FOR WRITE;",
              L"INSERT INTO dwh.qv_wrk_job_dependency (wjd_sequence, " + columns + L" VALUES (NULL, " + values + L";",
              L"SELECT wjd_sequence FROM dwh.qv_wrk_job_dependency WHERE UPPER(wjd_parent_job_name) = "
              L"UPPER('O''Parent') AND UPPER(wjd_child_job_name) = UPPER('Child');",
              L"END TRANSACTION;"}},
            {"Oracle",
             "Insert",
             insert,
             {L"INSERT INTO dw.qv_wrk_job_dependency (wjd_sequence, " + columns
                  + L" VALUES (dw.qv_wrk_job_dependency_seq.nextval, " + values,
              L"SELECT dw.qv_wrk_job_dependency_seq.currval FROM dual"}},
            {"Teradata",
             "GetByParentJobName",
             [](IWrkJobDependencyTable& t) { t.GetByParentJobName(L"O'P"); },
             {select + L"dwh.qv_wrk_job_dependency\nWHERE UPPER(wjd_parent_job_name) = UPPER('O''P');"}},
            {"Teradata",
             "GetByChildJobName",
             [](IWrkJobDependencyTable& t) { t.GetByChildJobName(L"C"); },
             {select + L"dwh.qv_wrk_job_dependency\nWHERE UPPER(wjd_child_job_name) = UPPER('C');"}},
            {"Oracle",
             "RenameChildJob",
             [](IWrkJobDependencyTable& t) { t.RenameChildJob(L"old'", L"New"); },
             {L"UPDATE dw.qv_wrk_job_dependency SET     wjd_child_job_name = 'New' WHERE UPPER(wjd_child_job_name) = "
              L"UPPER('old''')"}},
            {"Oracle",
             "UpdateByParentJobName",
             [](IWrkJobDependencyTable& t) { t.UpdateByParentJobName(L"P'", 9, L"C", 1, 2, L"N"); },
             {L"UPDATE dw.qv_wrk_job_dependency SET     wjd_child_job_name = 'C',     wjd_first_check_lag = 1,     "
              L"wjd_wait_interval = 2,     wjd_require_parent = 'N' WHERE wjd_sequence = 9 AND "
              L"UPPER(wjd_parent_job_name) = UPPER('P''')"}},
            {"Oracle",
             "UpdateByChildJobName",
             [](IWrkJobDependencyTable& t) { t.UpdateByChildJobName(L"C", 9, L"P'", 1, 2, L"N"); },
             {L"UPDATE dw.qv_wrk_job_dependency SET     wjd_parent_job_name = 'P''',     wjd_first_check_lag = 1,     "
              L"wjd_wait_interval = 2,     wjd_require_parent = 'N' WHERE wjd_sequence = 9 AND "
              L"UPPER(wjd_child_job_name) = UPPER('C')"}},
            {"Db2",
             "DeleteByParentJobName",
             [](IWrkJobDependencyTable& t) { t.DeleteByParentJobName(L"P"); },
             {L"DELETE FROM DWH.qv_wrk_job_dependency WHERE UPPER(wjd_parent_job_name) = UPPER('P');"}},
            {"Db2",
             "DeleteOrphansByChildJobName",
             [](IWrkJobDependencyTable& t) { t.DeleteOrphansByChildJobName(L"C'"); },
             {L"DELETE FROM DWH.qv_wrk_job_dependency WHERE UPPER(wjd_child_job_name) = UPPER('C''')\nAND NOT EXISTS "
              L"(\n    SELECT 1\n    FROM DWH.qv_wrk_job_ctrl\n    WHERE UPPER(wjc_name) = "
              L"UPPER(wjd_child_job_name)\n);"}},
        },
        MakeJobDependency);
}

// Checks thread cleanup in every dialect. It then drives the run, monitoring, script line and log
// tables on one statement, clearing texts between tables.
TEST(SchedulerTextTest, RunThreadMonitoringScriptAndLogTexts)
{
    const std::wstring subJobs = L" SELECT wjr_job_key, wjr_sequence FROM ";
    // The MERGE join condition: a thread row that matches a sub-job run on key and sequence is
    // deleted.
    const std::wstring on = L"ON (JobThreads.wjt_job_key = SubJobs.wjr_job_key AND JobThreads.wjt_sequence = "
                            L"SubJobs.wjr_sequence) WHEN MATCHED THEN DELETE ";
    // -2 is matched against wjr_chkp_count and 4 against wjr_sequence in the sub-job select.
    const auto deleteThreads = [](IWrkJobThreadTable& t) { t.DeleteThreadsOfSubJobs(-2, 4); };
    // SQL Server and Teradata alias the target without AS, and Db2 uses AS. Oracle uses a DELETE
    // with a row-value IN over the same select.
    RunCases<IWrkJobThreadTable>(
        {
            {"SqlServer",
             "DeleteThreadsOfSubJobs",
             deleteThreads,
             {L"MERGE INTO dbo.qv_wrk_job_thread JobThreads USING (" + subJobs
              + L"dbo.qv_wrk_job_run WHERE wjr_chkp_count = -2 AND wjr_sequence = 4) AS SubJobs " + on + L";"}},
            {"Teradata",
             "DeleteThreadsOfSubJobs",
             deleteThreads,
             {L"MERGE INTO dwh.qv_wrk_job_thread JobThreads USING (" + subJobs
              + L"dwh.qv_wrk_job_run WHERE wjr_chkp_count = -2 AND wjr_sequence = 4) AS SubJobs " + on + L";"}},
            {"Db2",
             "DeleteThreadsOfSubJobs",
             deleteThreads,
             {L"MERGE INTO DWH.qv_wrk_job_thread AS JobThreads USING (" + subJobs
              + L"DWH.qv_wrk_job_run WHERE wjr_chkp_count = -2 AND wjr_sequence = 4) AS SubJobs " + on + L";"}},
            // A plain DELETE, not a MERGE that first sets a NOT NULL column to NULL.
            {"Oracle",
             "DeleteThreadsOfSubJobs",
             deleteThreads,
             {L"DELETE FROM dw.qv_wrk_job_thread WHERE (wjt_job_key, wjt_sequence) IN (" + subJobs
              + L"dw.qv_wrk_job_run WHERE wjr_chkp_count = -2 AND wjr_sequence = 4)"}},
            {"Oracle",
             "GetByJobKey",
             [](IWrkJobThreadTable& t) { t.GetByJobKey(70); },
             {L"SELECT wjt_job_key, wjt_sequence, wjt_thread, wjt_sid, wjt_serial\nFROM dw.qv_wrk_job_thread\nWHERE "
              L"wjt_job_key = 70"}},
        },
        MakeThread);

    // Nothing is queued yet, so the first two reads get no rows.
    auto statement = std::make_shared<RecordingStatement>();
    WrkJobRunTable runs(TextsOf("Teradata"), statement);
    runs.GetByJobKey(-1);
    runs.GetByName(L"O'Job");
    // Only one value is queued. The first HasAnyRunsByJobKey reads 3 and gives true, and the
    // second reads nothing and gives false.
    statement->rows = {3};
    EXPECT_TRUE(runs.HasAnyRunsByJobKey(1));
    EXPECT_FALSE(runs.HasAnyRunsByJobKey(2)) << "no row back";
    EXPECT_TRUE(statement->texts[0].starts_with(L"SELECT wjr_job_key, wjr_name, wjr_sequence, "));
    EXPECT_EQ(statement->texts[0].find(L"pwd"), std::wstring::npos) << "the run password is not read with the run";
    EXPECT_TRUE(statement->texts[0].ends_with(
        L"wjr_run_userid, wjr_doc_1, wjr_doc_2, wjr_doc_3, wjr_doc_4, wjr_doc_5, wjr_doc_6, wjr_doc_7, wjr_doc_8, "
        L"wjr_doc_9, wjr_doc_10, wjr_doc_11, wjr_doc_12, wjr_doc_13, wjr_doc_14, wjr_doc_15, wjr_doc_16, "
        L"wjr_attribute1, wjr_attribute2, wjr_attribute3, wjr_attribute4, wjr_attribute5, wjr_attribute6, "
        L"wjr_attribute7, wjr_attribute8, wjr_restart_after, wjr_idle_thread_wait\nFROM dwh.qv_wrk_job_run\nWHERE "
        L"wjr_job_key = -1;"));
    EXPECT_TRUE(statement->texts[1].ends_with(L"\nFROM dwh.qv_wrk_job_run\nWHERE UPPER(wjr_name) = UPPER('O''Job');"));
    // The count for key 1. The count for key 2 follows as texts[3] and is not checked.
    EXPECT_EQ(statement->texts[2], L"SELECT COUNT(*)\nFROM dwh.qv_wrk_job_run\nWHERE wjr_job_key = 1;");

    statement->texts.clear();
    // Oracle texts use the dw. schema and no semicolon.
    WrkMonJobTable monitoring(TextsOf("Oracle"), statement);
    monitoring.GetByJobKey(7);
    monitoring.GetByJobName(L"O'Job");
    // A job key of 0 is written as 0, not as NULL.
    monitoring.SetJobKeyByJobName(L"O'Job", 0);
    EXPECT_TRUE(statement->texts[0].starts_with(L"SELECT wmj_job_key, wmj_job_name, wmj_mon, "));
    EXPECT_TRUE(statement->texts[0].ends_with(L", wmj_last_notify_date, wmj_last_notify_type, wmj_last_updated\nFROM "
                                              L"dw.qv_wrk_mon_job\nWHERE wmj_job_key = 7"));
    EXPECT_TRUE(statement->texts[1].ends_with(L"\nWHERE UPPER(wmj_job_name) = UPPER('O''Job')"));
    EXPECT_EQ(statement->texts[2],
              L"UPDATE dw.qv_wrk_mon_job SET     wmj_job_key = 0 WHERE UPPER(wmj_job_name) = UPPER('O''Job')");

    statement->texts.clear();
    // Script lines come back in line number order, filtered by job, task and sequence.
    WrkTaskScrLineTable scriptLines(TextsOf("SqlServer"), statement);
    scriptLines.GetByJobKeyTaskKeyAndSequence(7, 12, 3);
    EXPECT_EQ(statement->texts[0], L"SELECT wtsl_line_no, wtsl_line\nFROM dbo.qv_wrk_task_scr_line\nWHERE wtsl_job_key "
                                   L"= 7\n  AND wtsl_task_key = 12\n  AND wtsl_sequence = 3\nORDER BY wtsl_line_no;");

    // Job and task names are quoted like every other text.
    statement->texts.clear();
    // Both Db2 tables share one statement, so texts[0] is the audit read and texts[1] is the error
    // read.
    WrkAuditLogTable audit(TextsOf("Db2"), statement);
    WrkErrorLogTable errors(TextsOf("Db2"), statement);
    // An empty task name is kept in the filter as UPPER(''), and -4 is written bare.
    audit.GetBySequence(-4, L"O'Job", L"");
    errors.GetBySequence(4, L"Job", L"it's");
    EXPECT_EQ(statement->texts[0],
              L"SELECT wa_time_stamp, wa_sequence, wa_job, wa_task, wa_status, wa_message, wa_db_msg_code, "
              L"wa_db_msg_desc, wa_task_key, wa_job_key, wa_row_number\nFROM DWH.qv_wrk_audit_log\nWHERE wa_sequence "
              L"= -4\nAND UPPER(wa_job) = UPPER('O''Job')\nAND UPPER(wa_task) = UPPER('');");
    EXPECT_EQ(statement->texts[1],
              L"SELECT wd_time_stamp, wd_sequence, wd_job, wd_task, wd_status, wd_message, wd_msg_type_code, "
              L"wd_db_msg_code, wd_db_msg_desc, wd_severity, wd_action, wd_task_key, wd_job_key, wd_row_number\nFROM "
              L"DWH.qv_wrk_error_log\nWHERE wd_sequence = 4\nAND UPPER(wd_job) = UPPER('Job')\nAND UPPER(wd_task) = "
              L"UPPER('it''s');");
}

/*
 * Exercises the scheduler table classes against a PostgreSQL database that the KindFourRepository
 * fixture provides: each test seeds rows with Execute, builds a table object over the fixture's
 * Texts() and statement, calls its methods, and checks both the returned rows and the stored data
 * read back with Query. Query joins the columns of a row with '|' and returns text, so expected
 * values are written as strings. Numbers and ColumnTexts turn a RowSet into one column for
 * comparison, and Task builds task values in which only the name and order change. Recurring
 * checks are that names match regardless of case, that names holding a quote are stored and
 * matched unchanged, and that an update given a key changes only that row.
 */
#include "../KindFourRepository.h"
#include "DaoLib/scheduler/WrkAuditLogTable.h"
#include "DaoLib/scheduler/WrkDependencyTable.h"
#include "DaoLib/scheduler/WrkErrorLogTable.h"
#include "DaoLib/scheduler/WrkJobCtrlTable.h"
#include "DaoLib/scheduler/WrkJobDependencyTableTeradata.h"
#include "DaoLib/scheduler/WrkJobRunTable.h"
#include "DaoLib/scheduler/WrkJobThreadTableTeradata.h"
#include "DaoLib/scheduler/WrkMonJobTable.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableTeradata.h"
#include "DaoLib/scheduler/WrkTaskScrLineTable.h"
#include "platform/ProcessLocale.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Adds nothing of its own; Execute, Query, statement and Texts all come from KindFourRepository.
class SchedulerRepositoryTest : public KindFourRepository
{
};

// Reads the given member of each row through the pointer-to-member and calls GetValue on it,
// keeping the RowSet's order, so a comparison with a vector also checks the order in which rows
// came back.
template <typename Row, typename Member>
std::vector<std::int32_t> Numbers(RowSet<Row> rows, Member member)
{
    std::vector<std::int32_t> numbers;
    for (Row& row : rows)
        numbers.push_back((row.*member).GetValue());
    return numbers;
}

// Same walk as Numbers, but each column value is turned into a wide string by Text.
template <typename Row, typename Member>
std::vector<std::wstring> ColumnTexts(RowSet<Row> rows, Member member)
{
    std::vector<std::wstring> texts;
    for (Row& row : rows)
        texts.push_back(Text(row.*member));
    return texts;
}

// The fraction of the started time is in nanoseconds (123456789); the insert test reads it back as
// .123457, so the stored value is rounded to microseconds. objType 8 matches the oo_type_key of
// the object seeded there.
IWrkTaskCtrlTable::TaskValues Task(const std::wstring& name, std::int32_t order)
{
    IWrkTaskCtrlTable::TaskValues values;
    values.name = name;
    values.type = L"L";
    values.objType = 8;
    values.order = order;
    values.runStatus = L"R";
    values.started = TIMESTAMP_STRUCT{2024, 2, 29, 13, 5, 9, 123456789};
    values.actionInd = L"Y";
    return values;
}
} // namespace

// Seeds three jobs, two dependencies naming Nightly in different cases, and one monitoring row, so
// a rename has to reach every table that holds the name.
TEST_F(SchedulerRepositoryTest, JobRenameRefusesATakenNameAndRenamesTheRowsThatNameTheJob)
{
    Execute("INSERT INTO qv_wrk_job_ctrl (wjc_job_key, wjc_name, wjc_run_userid, wjc_run_pwd) VALUES "
            "(1, 'Nightly', 'runner', 'secret'), (2, 'Weekly', NULL, NULL), (3, 'monthly', NULL, NULL);"
            "INSERT INTO qv_wrk_job_dependency (wjd_sequence, wjd_parent_job_name, wjd_child_job_name) VALUES "
            "(1, 'NIGHTLY', 'Weekly'), (2, 'Weekly', 'nightly');"
            "INSERT INTO qv_wrk_mon_job (wmj_job_key, wmj_job_name) VALUES (1, 'Nightly')");
    WrkJobCtrlTable jobs(RepositoryContext(KindFourRepository::Texts(), DatabaseTeradata), statement);
    EXPECT_EQ(ColumnTexts(jobs.GetAll(), &WrkJobCtrlTableRow::wjc_name),
              (std::vector<std::wstring>{L"Nightly", L"Weekly", L"monthly"}));
    // GetByName finds 'Nightly' from 'NIGHTLY', so job names are compared without regard to case.
    EXPECT_EQ(ColumnTexts(jobs.GetByName(L"NIGHTLY"), &WrkJobCtrlTableRow::wjc_run_userid),
              std::vector<std::wstring>{L"runner"});

    // 'WEEKLY' clashes with 'Weekly' because the check for a taken name also ignores case.
    EXPECT_EQ(ErrorOf([&] { jobs.RenameJob(L"nightly", L"WEEKLY"); }),
              "Cannot rename the scheduler job [nightly] to [WEEKLY]: another job has that name");
    jobs.RenameJob(L"nightly", L"O'Daily");
    EXPECT_EQ(Query("SELECT string_agg(wjc_name, ',' ORDER BY wjc_job_key) FROM qv_wrk_job_ctrl"),
              "O'Daily,Weekly,monthly");
    // Both the parent and the child columns are renamed, even though the seeded rows spell the
    // name 'NIGHTLY' and 'nightly'.
    EXPECT_EQ(Query("SELECT string_agg(wjd_parent_job_name || '>' || wjd_child_job_name, ',' ORDER BY wjd_sequence) "
                    "FROM qv_wrk_job_dependency"),
              "O'Daily>Weekly,Weekly>O'Daily");
    EXPECT_EQ(Query("SELECT wmj_job_name FROM qv_wrk_mon_job"), "O'Daily");
    // The taken-name check skips the job being renamed, so changing only the case of a name goes
    // through.
    jobs.RenameJob(L"Monthly", L"MONTHLY");
    EXPECT_EQ(Query("SELECT wjc_name FROM qv_wrk_job_ctrl WHERE wjc_job_key = 3"), "MONTHLY")
        << "a job may change the case of its own name";
    // Renaming a job that does not exist raises no error.
    jobs.RenameJob(L"nobody", L"x");

    // A failing part leaves everything as it was.
    Execute("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'kept'; END $$; "
            "CREATE TRIGGER refuse BEFORE UPDATE ON qv_wrk_mon_job FOR EACH ROW EXECUTE FUNCTION refuse()");
    // The trigger makes the monitoring update fail after the job and dependency updates have run;
    // the checks that follow show those earlier updates were undone, so the rename runs as one
    // unit.
    EXPECT_THROW(jobs.RenameJob(L"O'Daily", L"Other"), std::runtime_error);
    EXPECT_EQ(Query("SELECT wjc_name FROM qv_wrk_job_ctrl WHERE wjc_job_key = 1"), "O'Daily");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM qv_wrk_job_dependency WHERE wjd_parent_job_name = 'Other'"), "0");

    // 'weekly' matches job 2 by name without regard to case; job 1 keeps a NULL user key, shown as
    // '-', and job 3 is gone.
    jobs.SetUserKeyByName(L"weekly", -1);
    jobs.DeleteByJobKey(3);
    EXPECT_EQ(Query("SELECT string_agg(wjc_job_key || ':' || COALESCE(wjc_user_key::text, '-'), ',' ORDER BY "
                    "wjc_job_key) FROM qv_wrk_job_ctrl"),
              "1:-,2:-1");
}

// Task keys come from the database: the first is at least 5000 and each later insert takes the
// next number, whatever the job key.
TEST_F(SchedulerRepositoryTest, TaskInsertStoresTheCallersKeysAndReturnsTheNewTaskKey)
{
    Execute("INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (1100, 'O''Load', 8)");
    WrkTaskCtrlTableTeradata tasks(KindFourRepository::Texts(), statement);
    const std::int32_t first = tasks.Insert(70, 1100, Task(L"O'Task", 2));
    const std::int32_t second = tasks.Insert(70, 1100, Task(L"second", 1));
    const std::int32_t other = tasks.Insert(71, 1100, Task(L"other", 1));
    EXPECT_GE(first, 5000);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(Query("SELECT wtc_job_key, wtc_obj_key, wtc_name, wtc_started, wtc_completed IS NULL FROM "
                    "qv_wrk_task_ctrl WHERE wtc_task_key = "
                    + std::to_string(first)),
              "70|1100|O'Task|2024-02-29 13:05:09.123457|t");

    // With 0 as the second argument the tasks of job 70 come back by wtc_order (second has order
    // 1, first has order 2); with 7 they come back with first before second.
    EXPECT_EQ(Numbers(tasks.GetByJobKey(70, 0), &WrkTaskCtrlTableRow::wtc_task_key),
              (std::vector<std::int32_t>{second, first}));
    EXPECT_EQ(Numbers(tasks.GetByJobKey(70, 7), &WrkTaskCtrlTableRow::wtc_task_key),
              (std::vector<std::int32_t>{first, second}));
    EXPECT_EQ(Numbers(tasks.GetByName(L"o'task"), &WrkTaskCtrlTableRow::wtc_task_key), std::vector{first});
    EXPECT_EQ(Numbers(tasks.GetByJobKeyAndOrder(70, 1), &WrkTaskCtrlTableRow::wtc_task_key), std::vector{second});
    // Both the name and the action argument 0 find the task of job 71, and 'OTHER' matches 'other'
    // without regard to case.
    EXPECT_EQ(Numbers(tasks.GetByNameJobKeyAndActionType(71, L"OTHER", 0), &WrkTaskCtrlTableRow::wtc_task_key),
              std::vector{other});
    EXPECT_EQ(Numbers(tasks.GetByObjKeyAndObjType(1100, 8), &WrkTaskCtrlTableRow::wtc_task_key).size(), 3u);
    EXPECT_EQ(Numbers(tasks.GetByTaskKey(first), &WrkTaskCtrlTableRow::wtc_order), std::vector{2});

    // An update by job, object or name changes the one task asked for, not every task that matches.
    EXPECT_TRUE(tasks.UpdateByJobKey(70, second, 1100, Task(L"renamed", 5)));
    // The trace below shows each update changed only the task given by key, and that UpdateByName
    // kept the stored name 'O'Task' while taking the new order 9.
    EXPECT_TRUE(tasks.UpdateByObjKeyAndObjType(1100, other, 71, Task(L"moved", 6)));
    EXPECT_TRUE(tasks.UpdateByName(L"O'TASK", first, 70, 1100, Task(L"ignored", 9)));
    // Returns false because task second is not named O'Task, so no row matches both the key and
    // the name.
    EXPECT_FALSE(tasks.UpdateByName(L"O'Task", second, 70, 1100, Task(L"x", 1))) << "task and name differ";
    EXPECT_FALSE(tasks.UpdateByTaskKey(-5, 70, 1100, Task(L"x", 1)));
    EXPECT_EQ(Query("SELECT string_agg(wtc_task_key - " + std::to_string(first)
                    + " || ':' || wtc_job_key || ':' || wtc_name || ':' || wtc_order, ',' ORDER BY wtc_task_key) "
                      "FROM qv_wrk_task_ctrl"),
              "0:70:O'Task:9,1:70:renamed:5,2:71:moved:6");

    EXPECT_TRUE(tasks.DeleteByTaskKey(second));
    EXPECT_FALSE(tasks.DeleteByTaskKey(second));
    // Removes all three remaining tasks: they all use object 1100, whose name 'O'Load' matches
    // 'o'load', and whose type matches 'l' without regard to case; the later deletes therefore
    // find nothing and return false.
    tasks.DeleteByObjNameAndType(L"o'load", L'l');
    EXPECT_EQ(Query("SELECT COUNT(*) FROM qv_wrk_task_ctrl"), "0");
    EXPECT_FALSE(tasks.DeleteByJobKey(70));
    EXPECT_FALSE(tasks.DeleteByName(L"O'Task"));
    EXPECT_FALSE(tasks.DeleteByObjKeyAndObjType(1100, 8));
}

// Job 70 has a job row and job 71 has none; the orphan deletes below depend on that difference.
TEST_F(SchedulerRepositoryTest, TaskDependencies)
{
    Execute("INSERT INTO qv_wrk_job_ctrl (wjc_job_key, wjc_name) VALUES (70, 'live')");
    WrkDependencyTable dependencies(KindFourRepository::Texts(), statement);
    EXPECT_TRUE(dependencies.Insert(70, 1, 2));
    EXPECT_TRUE(dependencies.Insert(70, 2, 3));
    EXPECT_TRUE(dependencies.Insert(70, 3, 4));
    EXPECT_TRUE(dependencies.Insert(71, 1, 2));
    EXPECT_EQ(Numbers(dependencies.GetByJobKey(70, 0), &WrkDependencyTableRow::wdp_child_task_key),
              (std::vector{2, 3, 4}));
    // A second argument of 0 lists the dependencies by ascending child task key, and -1 lists them
    // in reverse.
    EXPECT_EQ(Numbers(dependencies.GetByJobKey(70, -1), &WrkDependencyTableRow::wdp_child_task_key),
              (std::vector{4, 3, 2}));
    // Parent task 1 occurs in both jobs, so the lookup by parent task is not limited to one job.
    EXPECT_EQ(Numbers(dependencies.GetByParentTaskKey(1), &WrkDependencyTableRow::wdp_job_key).size(), 2u);
    EXPECT_EQ(Numbers(dependencies.GetByChildTaskKey(3), &WrkDependencyTableRow::wdp_parent_task_key), std::vector{2});

    // Removes both rows that touch task 3, where it is the child (2>3) and where it is the parent
    // (3>4), leaving only 1>2.
    dependencies.DeleteByJobKeyAndTaskKey(70, 3);
    EXPECT_EQ(Numbers(dependencies.GetByJobKey(70, 0), &WrkDependencyTableRow::wdp_child_task_key), std::vector{2});
    dependencies.DeleteOrphansByJobKey(70);
    dependencies.DeleteOrphansByJobKey(71);
    EXPECT_EQ(Query("SELECT string_agg(wdp_job_key::text, ',') FROM qv_wrk_dependency"), "70")
        << "the dependencies of a live job stay";
}

// Job 3 has no name, which the orphan checks below rely on.
TEST_F(SchedulerRepositoryTest, JobDependenciesByNameAndTheirKeys)
{
    Execute("INSERT INTO qv_wrk_job_ctrl (wjc_job_key, wjc_name) VALUES (1, 'Parent'), (2, 'Child'), (3, NULL)");
    WrkJobDependencyTableTeradata dependencies(KindFourRepository::Texts(), statement);
    // Sequence keys start at 7000 or above and go up by one, even when the parent and child names
    // repeat.
    const std::int32_t first = dependencies.Insert(L"Parent", L"child", 5, 6, L"Y");
    const std::int32_t second = dependencies.Insert(L"PARENT", L"O'Gone", 1, 2, L"N");
    const std::int32_t third = dependencies.Insert(L"parent", L"child", 7, 8, L"N");
    EXPECT_GE(first, 7000);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2) << "a second dependency of the same two names returns its own key";

    EXPECT_EQ(Numbers(dependencies.GetByParentJobName(L"pArEnT"), &WrkJobDependencyTableRow::wjd_sequence).size(), 3u);
    EXPECT_EQ(Numbers(dependencies.GetByChildJobName(L"o'gone"), &WrkJobDependencyTableRow::wjd_sequence),
              std::vector{second});

    // The updates by name address the one dependency of the key, and leave the key alone.
    EXPECT_TRUE(dependencies.UpdateByParentJobName(L"parent", third, L"Child", 9, 10, L"Y"));
    // Returns false because the parent of row first is not 'other'.
    EXPECT_FALSE(dependencies.UpdateByParentJobName(L"other", first, L"x", 0, 0, L"N"));
    EXPECT_TRUE(dependencies.UpdateByChildJobName(L"CHILD", first, L"Parent", 11, 12, L"N"));
    EXPECT_EQ(Query("SELECT string_agg(wjd_sequence - " + std::to_string(first)
                    + " || ':' || wjd_child_job_name || ':' || wjd_first_check_lag, ',' ORDER BY wjd_sequence) FROM "
                      "qv_wrk_job_dependency"),
              "0:child:11,1:O'Gone:1,2:Child:9");

    // Orphans: the child's name is compared without regard to case, and a job without a name changes nothing.
    EXPECT_FALSE(dependencies.DeleteOrphansByChildJobName(L"child")) << "job Child still exists";
    EXPECT_TRUE(dependencies.DeleteOrphansByChildJobName(L"O'GONE"));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM qv_wrk_job_dependency"), "2");

    // Renames both remaining child names, 'child' and 'Child', since the old name is matched
    // without regard to case.
    dependencies.RenameChildJob(L"CHILD", L"Kid");
    EXPECT_EQ(Query("SELECT string_agg(DISTINCT wjd_child_job_name, ',') FROM qv_wrk_job_dependency"), "Kid");
    EXPECT_TRUE(dependencies.DeleteByParentJobName(L"PARENT"));
    EXPECT_FALSE(dependencies.DeleteByParentJobName(L"PARENT"));
}

// A NULL run password is read back as an empty string, while a job or run that does not exist
// gives a result that tests false.
TEST_F(SchedulerRepositoryTest, RunPasswordsOfJobsAndRuns)
{
    Execute("INSERT INTO qv_wrk_job_ctrl (wjc_job_key, wjc_name, wjc_run_pwd) VALUES (1, 'Nightly', 'pa''ss'), "
            "(2, 'Weekly', NULL);"
            "INSERT INTO qv_wrk_job_run (wjr_job_key, wjr_name, wjr_sequence, wjr_run_pwd) VALUES "
            "(1, 'Nightly', 5, 'secret'), (1, 'Nightly', 6, NULL), (2, 'Weekly', 5, 'other')");
    WrkJobCtrlTable jobs(RepositoryContext(KindFourRepository::Texts(), DatabaseTeradata), statement);
    EXPECT_EQ(jobs.GetRunPassword(1), L"pa'ss");
    EXPECT_EQ(jobs.GetRunPassword(2), L"");
    EXPECT_FALSE(jobs.GetRunPassword(3));

    WrkJobRunTable runs(KindFourRepository::Texts(), statement);
    EXPECT_EQ(runs.GetRunPassword(1, 5), L"secret");
    EXPECT_EQ(runs.GetRunPassword(1, 6), L"");
    EXPECT_FALSE(runs.GetRunPassword(1, 7));
}

TEST_F(SchedulerRepositoryTest, RunsThreadsMonitoringScriptLinesAndLogs)
{
    // Jobs 70 and 71 have run names that differ only in case, and job 72 has a different
    // checkpoint count; the thread delete and the lookup by name below rely on these differences.
    Execute("INSERT INTO qv_wrk_job_run (wjr_job_key, wjr_name, wjr_sequence, wjr_chkp_count, wjr_run_pwd) VALUES "
            "(70, 'Sub', 5, 2, 'secret'), (71, 'sub', 5, 2, NULL), (72, 'Other', 5, 3, NULL), (70, 'Sub', 6, 2, NULL);"
            "INSERT INTO qv_wrk_job_thread (wjt_job_key, wjt_sequence, wjt_thread) VALUES "
            "(70, 5, 1), (70, 5, 2), (71, 5, 1), (72, 5, 1), (70, 6, 1);"
            "INSERT INTO qv_wrk_mon_job (wmj_job_key, wmj_job_name) VALUES (0, 'O''Mon'), (0, 'o''mon');"
            "INSERT INTO qv_wrk_task_scr_line (wtsl_job_key, wtsl_task_key, wtsl_sequence, wtsl_line_no, wtsl_line) "
            "VALUES (7, 12, 3, 2, 'second'), (7, 12, 3, 1, 'first'), (7, 12, 4, 1, 'later run');"
            "INSERT INTO qv_wrk_audit_log (wa_sequence, wa_job, wa_task, wa_message) VALUES "
            "(5, 'O''Job', 'Task', 'audited'), (5, 'O''Job', 'other', 'not this');"
            "INSERT INTO qv_wrk_error_log (wd_sequence, wd_job, wd_task, wd_message) VALUES "
            "(5, 'Job', 'it''s', 'failed')");
    WrkJobRunTable runs(KindFourRepository::Texts(), statement);
    EXPECT_EQ(Numbers(runs.GetByName(L"SUB"), &WrkJobRunTableRow::wjr_job_key).size(), 3u);
    EXPECT_EQ(Numbers(runs.GetByJobKey(70), &WrkJobRunTableRow::wjr_sequence).size(), 2u);
    EXPECT_TRUE(runs.HasAnyRunsByJobKey(70));
    EXPECT_FALSE(runs.HasAnyRunsByJobKey(99));

    WrkJobThreadTableTeradata threads(KindFourRepository::Texts(), statement);
    EXPECT_EQ(Numbers(threads.GetByJobKey(70), &WrkJobThreadTableRow::wjt_thread).size(), 3u);
    // Deletes the threads of the runs whose checkpoint count is 2 and sequence is 5 (jobs 70 and
    // 71); 70:6 has the wrong sequence and 72:5 the wrong count, so both stay, and the run rows
    // themselves are not touched.
    EXPECT_TRUE(threads.DeleteThreadsOfSubJobs(2, 5));
    EXPECT_EQ(Query("SELECT string_agg(wjt_job_key || ':' || wjt_sequence, ',' ORDER BY wjt_job_key, wjt_sequence) "
                    "FROM qv_wrk_job_thread"),
              "70:6,72:5")
        << "exactly the threads of the runs with both values";
    EXPECT_FALSE(threads.DeleteThreadsOfSubJobs(2, 5));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM qv_wrk_job_run WHERE wjr_job_key >= 70"), "4");

    WrkMonJobTable monitoring(KindFourRepository::Texts(), statement);
    // Both monitoring rows, 'O'Mon' and 'o'mon', get job key 70 because the name is matched
    // without regard to case.
    EXPECT_TRUE(monitoring.SetJobKeyByJobName(L"O'MON", 70));
    EXPECT_FALSE(monitoring.SetJobKeyByJobName(L"nobody", 70));
    EXPECT_EQ(ColumnTexts(monitoring.GetByJobKey(70), &WrkMonJobTableRow::wmj_job_name).size(), 2u);
    EXPECT_EQ(Numbers(monitoring.GetByJobName(L"o'mon"), &WrkMonJobTableRow::wmj_job_key), (std::vector{70, 70}));

    WrkTaskScrLineTable scriptLines(KindFourRepository::Texts(), statement);
    // Rows come back by line number even though they were inserted in reverse order, and a run
    // with another sequence is left out.
    EXPECT_EQ(ColumnTexts(scriptLines.GetByJobKeyTaskKeyAndSequence(7, 12, 3), &WrkTaskScrLineTableRow::wtsl_line),
              (std::vector<std::wstring>{L"first", L"second"}));
    EXPECT_TRUE(scriptLines.GetByJobKeyTaskKeyAndSequence(7, 12, 5).IsEmpty());

    WrkAuditLogTable audit(KindFourRepository::Texts(), statement);
    WrkErrorLogTable errors(KindFourRepository::Texts(), statement);
    // Job and task names in the log tables are also matched without regard to case, and a quote in
    // a name is stored and matched as an ordinary character.
    EXPECT_EQ(ColumnTexts(audit.GetBySequence(5, L"o'job", L"TASK"), &WrkAuditLogTableRow::wa_message),
              std::vector<std::wstring>{L"audited"});
    EXPECT_EQ(ColumnTexts(errors.GetBySequence(5, L"JOB", L"It's"), &WrkErrorLogTableRow::wd_message),
              std::vector<std::wstring>{L"failed"});
    // A task name holding quotes and OR is matched as literal text, so it finds no row.
    EXPECT_TRUE(errors.GetBySequence(5, L"Job", L"') OR ('1' = '1").IsEmpty());
}

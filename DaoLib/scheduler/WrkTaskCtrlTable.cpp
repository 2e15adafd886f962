/*
 * Builds and runs SQL text for qv_wrk_task_ctrl: an insert through InsertWithNewKey, plus selects,
 * updates and deletes, each writing its arguments straight into the statement text. Every select
 * goes through StartSelect, then a WHERE clause, then Select, and runs on the shared statement.
 * The four updates share WriteAssignments, which writes the TaskValues columns in the same order
 * as the insert and uses FractionWidth for both timestamps. Name matches compare both sides in
 * upper case. GetDatabaseType, supplied by each database's subclass, steers the timestamp literals
 * and the insert's key rule.
 */
#include "DaoLib/scheduler/WrkTaskCtrlTable.h"

#include "DaoLib/core/DialectLiterals.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
namespace
{
// Width passed to TimestampValue for wtc_started and wtc_completed, both in the insert and in
// every update, so the two paths write timestamps alike.
constexpr int FractionWidth = 7;
} // namespace

WrkTaskCtrlTable::WrkTaskCtrlTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "WrkTaskCtrlTable")
{
}

// The task is found again by its job, its object and its name.
std::int32_t WrkTaskCtrlTable::InsertReadingNewKey(std::int32_t jobKey, std::int32_t objKey, const TaskValues& values)
{
    // Read once, so the values writer and both timestamp literals use the same dialect.
    const DatabaseType database = GetDatabaseType();
    // InsertWithNewKey receives the table, key column, sequence name and column list, plus one
    // callback that writes the values and one that writes the query that finds the row again.
    // wtc_task_key is left out of the column list, because InsertWithNewKey supplies the key by
    // the database's rule.
    return InsertWithNewKey(
        GetStatement(), database, GetTablePrefix(), GetStatementTerminator(),
        {L"qv_wrk_task_ctrl", L"wtc_task_key", L"qv_wrk_task_ctrl_seq",
         L"wtc_job_key, wtc_obj_key, wtc_name, wtc_type, wtc_sequence, wtc_obj_type, wtc_action_type, wtc_order, "
         L"wtc_order_a, wtc_order_b, wtc_order_c, wtc_run_status, wtc_audit_status, wtc_started, wtc_completed, "
         L"wtc_avg_elapsed, wtc_avg_count, wtc_task_fatal, wtc_task_error, wtc_task_warning, wtc_task_info, "
         L"wtc_task_okay, wtc_chkp_number, wtc_abort_level, wtc_action_ind",
         [&](StatementText& sql) {
             // The 25 values follow the 25 columns above one for one, starting with jobKey for
             // wtc_job_key and ending with actionInd for wtc_action_ind. Adding or moving one on
             // only one side shifts every later value into the wrong column.
             sql << jobKey << L", " << objKey << L", " << Literal{values.name} << L", " << Literal{values.type} << L", "
                 << values.sequence << L", " << values.objType << L", " << values.actionType << L", " << values.order
                 << L", " << values.orderA << L", " << values.orderB << L", " << values.orderC << L", "
                 << Literal{values.runStatus} << L", " << Literal{values.auditStatus} << L", "
                 << TimestampValue{database, values.started, FractionWidth} << L", "
                 << TimestampValue{database, values.completed, FractionWidth} << L", " << values.avgElapsed << L", "
                 << values.avgCount << L", " << values.taskFatal << L", " << values.taskError << L", "
                 << values.taskWarning << L", " << values.taskInfo << L", " << values.taskOkay << L", "
                 << values.chkpNumber << L", " << values.abortLevel << L", " << Literal{values.actionInd};
         },
         [&](StatementText& sql) {
             // Finds the row by job key, object key and name compared in upper case, so it matches
             // every task of that job and object whose name differs only in letter case.
             sql << L"SELECT wtc_task_key FROM " << Table{L"qv_wrk_task_ctrl"} << L" WHERE wtc_job_key = " << jobKey
                 << L" AND wtc_obj_key = " << objKey << L" AND UPPER(wtc_name) = UPPER(" << Literal{values.name}
                 << L")";
         }});
}

void WrkTaskCtrlTable::WriteAssignments(StatementText& sql, const TaskValues& values, bool withName, bool first) const
{
    const DatabaseType database = GetDatabaseType();
    // With withName and first both true, the text starts "    wtc_name = ..." and continues ",
    // wtc_type = ...". With first false, as UpdateByTaskKey passes after its own wtc_job_key
    // assignment, the name assignment opens with a comma.
    if (withName)
    {
        sql << (first ? L"    " : L",     ") << L"wtc_name = " << Literal{values.name};
        first = false;
    }
    // Only wtc_type depends on first, which has been cleared if the name was written; every later
    // assignment always carries its leading comma.
    sql << (first ? L"    " : L",     ") << L"wtc_type = " << Literal{values.type} << L",     wtc_sequence = "
        << values.sequence << L",     wtc_obj_type = " << values.objType << L",     wtc_action_type = "
        << values.actionType << L",     wtc_order = " << values.order << L",     wtc_order_a = " << values.orderA
        << L",     wtc_order_b = " << values.orderB << L",     wtc_order_c = " << values.orderC
        << L",     wtc_run_status = " << Literal{values.runStatus} << L",     wtc_audit_status = "
        << Literal{values.auditStatus} << L",     wtc_started = "
        << TimestampValue{database, values.started, FractionWidth} << L",     wtc_completed = "
        << TimestampValue{database, values.completed, FractionWidth} << L",     wtc_avg_elapsed = " << values.avgElapsed
        << L",     wtc_avg_count = " << values.avgCount << L",     wtc_task_fatal = " << values.taskFatal
        << L",     wtc_task_error = " << values.taskError << L",     wtc_task_warning = " << values.taskWarning
        << L",     wtc_task_info = " << values.taskInfo << L",     wtc_task_okay = " << values.taskOkay
        << L",     wtc_chkp_number = " << values.chkpNumber << L",     wtc_abort_level = " << values.abortLevel
        << L",     wtc_action_ind = " << Literal{values.actionInd};
}

// Ends with a newline, so callers append their WHERE clause directly.
StatementText WrkTaskCtrlTable::StartSelect() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<WrkTaskCtrlTableRow>()} << L"\nFROM " << Table{L"qv_wrk_task_ctrl"}
        << L"\n";
    return sql;
}

// Finishes the caller's text and runs it as a row query on the shared statement.
RowSet<WrkTaskCtrlTableRow> WrkTaskCtrlTable::Select(StatementText& sql)
{
    return RunQuery<WrkTaskCtrlTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<WrkTaskCtrlTableRow> WrkTaskCtrlTable::GetByTaskKey(std::int32_t taskKey)
{
    StatementText sql = StartSelect();
    sql << L"WHERE wtc_task_key = " << taskKey;
    return Select(sql);
}

RowSet<WrkTaskCtrlTableRow> WrkTaskCtrlTable::GetByJobKey(std::int32_t jobKey, int sortOrder)
{
    StatementText sql = StartSelect();
    // A sortOrder of 0 sorts wtc_order ascending; any other value, such as 1 or -1, sorts
    // descending.
    sql << L"WHERE wtc_job_key = " << jobKey << L"\nORDER BY wtc_order " << (sortOrder == 0 ? L"ASC" : L"DESC");
    return Select(sql);
}

RowSet<WrkTaskCtrlTableRow> WrkTaskCtrlTable::GetByObjKeyAndObjType(std::int32_t objKey, std::int32_t objType)
{
    StatementText sql = StartSelect();
    sql << L"WHERE wtc_obj_key = " << objKey << L" AND wtc_obj_type = " << objType;
    return Select(sql);
}

RowSet<WrkTaskCtrlTableRow> WrkTaskCtrlTable::GetByName(const std::wstring& name)
{
    StatementText sql = StartSelect();
    // Matches across all jobs, ignoring letter case.
    sql << L"WHERE UPPER(wtc_name) = UPPER(" << Literal{name} << L")";
    return Select(sql);
}

RowSet<WrkTaskCtrlTableRow> WrkTaskCtrlTable::GetByJobKeyAndOrder(std::int32_t jobKey, std::int32_t order)
{
    StatementText sql = StartSelect();
    sql << L"WHERE wtc_job_key = " << jobKey << L" AND wtc_order = " << order;
    return Select(sql);
}

RowSet<WrkTaskCtrlTableRow>
WrkTaskCtrlTable::GetByNameJobKeyAndActionType(std::int32_t jobKey, const std::wstring& name, std::int32_t actionType)
{
    StatementText sql = StartSelect();
    sql << L"WHERE UPPER(wtc_name) = UPPER(" << Literal{name} << L")\nAND wtc_job_key = " << jobKey
        << L"\nAND wtc_action_type = " << actionType;
    return Select(sql);
}

// objKey is unused and wtc_obj_key is never written, so the task keeps its object.
bool WrkTaskCtrlTable::UpdateByTaskKey(std::int32_t taskKey, std::int32_t jobKey, std::int32_t /*objKey*/,
                                       const TaskValues& values)
{
    StatementText sql = NewStatementText();
    // The job key is assigned first, which is why WriteAssignments gets first=false and puts a
    // comma before wtc_name.
    sql << L"UPDATE " << Table{L"qv_wrk_task_ctrl"} << L" SET     wtc_job_key = " << jobKey;
    WriteAssignments(sql, values, true, false);
    sql << L" WHERE wtc_task_key = " << taskKey;
    return RunChange(sql.Finish());
}

// The task key is matched, not written: written, it went into every task of the job.
bool WrkTaskCtrlTable::UpdateByJobKey(std::int32_t jobKey, std::int32_t taskKey, std::int32_t /*objKey*/,
                                      const TaskValues& values)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_wrk_task_ctrl"} << L" SET ";
    // With both flags true the SET list starts at wtc_name; wtc_job_key is only matched, never
    // rewritten.
    WriteAssignments(sql, values, true, true);
    sql << L" WHERE wtc_job_key = " << jobKey << L" AND wtc_task_key = " << taskKey;
    return RunChange(sql.Finish());
}

// The row is matched on values.objType, the same value written to wtc_obj_type, so this update
// never changes a task's object type.
bool WrkTaskCtrlTable::UpdateByObjKeyAndObjType(std::int32_t objKey, std::int32_t taskKey, std::int32_t jobKey,
                                                const TaskValues& values)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_wrk_task_ctrl"} << L" SET ";
    WriteAssignments(sql, values, true, true);
    // Matches on object key, object type, task key and job key together; an update changes at most
    // the rows that fit all four.
    sql << L" WHERE wtc_obj_key = " << objKey << L" AND wtc_obj_type = " << values.objType << L" AND wtc_task_key = "
        << taskKey << L" AND wtc_job_key = " << jobKey;
    return RunChange(sql.Finish());
}

// objKey is unused.
bool WrkTaskCtrlTable::UpdateByName(const std::wstring& name, std::int32_t taskKey, std::int32_t jobKey,
                                    std::int32_t /*objKey*/, const TaskValues& values)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_wrk_task_ctrl"} << L" SET ";
    // withName false: the name only selects the row and is never rewritten, so the SET list starts
    // at wtc_type.
    WriteAssignments(sql, values, false, true);
    sql << L" WHERE UPPER(wtc_name) = UPPER(" << Literal{name} << L") AND wtc_task_key = " << taskKey
        << L" AND wtc_job_key = " << jobKey;
    return RunChange(sql.Finish());
}

bool WrkTaskCtrlTable::DeleteByTaskKey(std::int32_t taskKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_wrk_task_ctrl"} << L" WHERE wtc_task_key = " << taskKey;
    return RunChange(sql.Finish());
}

// Removes every task of the job at once.
bool WrkTaskCtrlTable::DeleteByJobKey(std::int32_t jobKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_wrk_task_ctrl"} << L" WHERE wtc_job_key = " << jobKey;
    return RunChange(sql.Finish());
}

bool WrkTaskCtrlTable::DeleteByObjKeyAndObjType(std::int32_t objKey, std::int32_t objType)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_wrk_task_ctrl"} << L" WHERE wtc_obj_key = " << objKey
        << L" AND wtc_obj_type = " << objType;
    return RunChange(sql.Finish());
}

void WrkTaskCtrlTable::DeleteByObjNameAndType(const std::wstring& objName, wchar_t taskType)
{
    StatementText sql = NewStatementText();
    // The subquery has to return at most one object key, because two objects whose names match in
    // upper case make it fail. If no object matches, it yields NULL, so wtc_obj_key = NULL matches
    // nothing and no task is deleted.
    sql << L"DELETE FROM " << Table{L"qv_wrk_task_ctrl"} << L"\nWHERE wtc_obj_key = (\n    SELECT oo_obj_key\n"
        << L"    FROM " << Table{L"qv_obj_object"} << L"\n    WHERE UPPER(oo_name) = UPPER(" << Literal{objName}
        << L")\n)\nAND UPPER(wtc_type) = UPPER(" << CharLiteral{taskType} << L")";
    // Run with RunStatement rather than RunChange, so no result reaches the caller.
    RunStatement(GetStatement(), sql.Finish());
}

bool WrkTaskCtrlTable::DeleteByName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // Deletes tasks of every job whose name matches ignoring case.
    sql << L"DELETE FROM " << Table{L"qv_wrk_task_ctrl"} << L" WHERE UPPER(wtc_name) = UPPER(" << Literal{name} << L")";
    return RunChange(sql.Finish());
}
} // namespace Quorvelant::Dao

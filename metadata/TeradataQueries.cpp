/*
 * Builds the text of the Teradata load's repository statements by plain concatenation. metaSchema
 * is placed directly before each table name, so it must end in its own separator or be empty.
 * objectKeyText and table go in unquoted. The three reads end in a fixed semicolon or the caller's
 * terminator. The work-table inserts, the poll and the delete leave their values to bound
 * parameters, so callers bind them in column order.
 */
#include "metadata/TeradataQueries.h"

#include <cstring>

CString BuildDefaultLoaderRoutineQuery(const CString& metaSchema)
{
    return "SELECT ta_text_2 FROM " + metaSchema + "qv_table_attributes WHERE ta_obj_key = 0 AND ta_type = 'M';";
}

CString BuildUnixLoadCountQuery(const CString& metaSchema, const char* objectKeyText)
{
    // Ends in its own semicolon and takes no terminator, unlike the transfer-actions query.
    return "Select COUNT(*) from " + metaSchema + "qv_load_act WHERE la_obj_key = " + objectKeyText
           + " AND la_program = 'unixload';";
}

CString BuildTransferActionsQuery(const CString& metaSchema, const char* objectKeyText, const CString& terminator)
{
    return "SELECT la_type,la_program,la_param1,la_param2,la_param3,la_param4 "
           ",la_param5,la_param6,la_param7,la_param8,la_param9, la_connect_key FROM "
           + metaSchema + "qv_load_act WHERE la_obj_key = " + objectKeyText + " ORDER BY la_act_number" + terminator;
}

CString BuildTaskHeaderInsert(const CString& metaSchema, const CString& terminator)
{
    return "insert into " + metaSchema
           + "qv_wrk_task_scr_hdr (wtsh_task_key, wtsh_job_key, wtsh_sequence, wtsh_name, wtsh_host_type, "
             "wtsh_script_type, wtsh_load_type, wtsh_work_dir, wtsh_connect_key, wtsh_load_key, wtsh_script_key ) "
             "values (?,?,?,?,'U','U','N','',0,0,0)"
           + terminator;
}

CString BuildTaskLineInsert(const CString& metaSchema, const CString& terminator)
{
    return "insert into " + metaSchema
           + "qv_wrk_task_scr_line (wtsl_task_key, wtsl_job_key, wtsl_sequence, wtsl_line_no, wtsl_line) "
             "values (?,?,?,?,?)"
           + terminator;
}

CString BuildTaskQueueInsert(const CString& metaSchema, const CString& terminator)
{
    // Only the six parameter columns vary. Schedule type, loader, status and scheduler name are
    // fixed literals, and the creation time comes from the database clock.
    return "insert into " + metaSchema
           + "qv_wrk_task_scr_queue (wtsq_task_key, wtsq_job_key, wtsq_sequence, wtsq_name, wtsq_schedule_type, "
             "wtsq_loader_type, wtsq_command, wtsq_control_file, wtsq_status, wtsq_scheduler_name, wtsq_created) "
             "values (?,?,?,?,'U','fastload',?,?,'W','NOSCHED',CURRENT_TIMESTAMP)"
           + terminator;
}

CString BuildTaskQueuePoll(const CString& metaSchema)
{
    // Counts only rows in status F, S or T, so a zero count means no matching queue row is in one
    // of these. When the count is positive, MAX yields one of those letters.
    return "SELECT COUNT(*), MAX(wtsq_status) from " + metaSchema
           + "qv_wrk_task_scr_queue where wtsq_task_key = ? and wtsq_job_key = ? and wtsq_sequence = ? and "
             "wtsq_name = ? and wtsq_status in ('F','S','T')";
}

CString BuildTaskRowsDelete(const CString& metaSchema, const char* table, const CString& terminator)
{
    // Any table other than "hdr" or "line" takes the "wtsq" prefix. The same text also names the
    // table, so "line" gives qv_wrk_task_scr_line with wtsl_ columns.
    const char* prefix = std::strcmp(table, "hdr") == 0 ? "wtsh" : std::strcmp(table, "line") == 0 ? "wtsl" : "wtsq";
    return "delete from " + metaSchema + "qv_wrk_task_scr_" + table + " where " + prefix + "_task_key = ? and " + prefix
           + "_job_key = ? and " + prefix + "_sequence = ?" + terminator;
}

/*
 * Builds the select statements the script readers run. Each takes the schema prefix and terminator
 * from GetMetadataConnectionSettings, places the key or quoted name into a where clause and ends
 * with the terminator.
 */
#include "metadata/ScriptQueries.h"

#include "metadata/MetaQueries.h"
#include "metadata/MetadataConnectionSettings.h"

namespace
{
// "select *" of the rows with a key: the readers take the columns by position.
CString WholeRowQuery(const char* tableAndCondition, int key)
{
    // The key is formatted as a long right after the condition text, so "sh_obj_key = " with key 7
    // gives "sh_obj_key = 7".
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    CString sql = "select * from " + settings.schemaPrefix + tableAndCondition;
    sql.AppendFormat("%ld", static_cast<long>(key));
    return sql + settings.terminator;
}
} // namespace

CString BuildScriptInfoQuery(int scriptKey, const CString& name)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    const CString& prefix = settings.schemaPrefix;
    // The left joins keep a script whose target, connection, user or language is missing, with
    // NULL in those columns. The user column is NULL for user key 0 and 'Unknown User' for a key
    // without a user row. The status is 'Modified' only when the created time is at or before the
    // updated one.
    CString sql = "SELECT sh_obj_key, sh_name, sh_lock_ind, sh_type, sh_template_key, "
                  "sh_connect_key, dc_db_type_ind, dc_db_type_ind, "
                  "dt_target_key, dt_database, dt_schema, dt_tgt_attributes, "
                  "sh_purpose, sh_author, sh_status,"
                  "sh_created, sh_updated, sh_compiled, "
                  "CASE WHEN sh_user_key = 0 THEN NULL "
                  "         WHEN ua_name IS NULL THEN 'Unknown User'"
                  "         ELSE ua_name END,"
                  "CASE "
                  "WHEN sh_updated is NULL THEN 'Generated' "
                  "WHEN sh_created<=sh_updated THEN 'Modified' "
                  "ELSE 'Generated' "
                  "END, sh_doc_3, sh_script_language_key, sl_name "
                  "FROM "
                  + prefix + "qv_scr_header JOIN " + prefix + "qv_obj_object ON sh_obj_key = oo_obj_key LEFT JOIN "
                  + prefix + "qv_dbc_target ON dt_target_key = oo_target_key LEFT JOIN " + prefix
                  + "qv_dbc_connect ON dc_obj_key = dt_connect_key LEFT OUTER JOIN " + prefix
                  + "qv_user_adm  ON sh_user_key = ua_user_key LEFT OUTER JOIN " + prefix
                  + "qv_script_language  ON sh_script_language_key = sl_key ";
    // Keys below 1, 0 included, fall back to the name, whose quotes are doubled before it is put
    // into the literal.
    if (scriptKey < 1)
        sql += "WHERE sh_name = '" + DoubleSqlQuotes(name) + "' ";
    else
        sql.AppendFormat("WHERE sh_obj_key = %d ", scriptKey);
    return sql + settings.terminator;
}

CString BuildScriptTextQuery(int scriptKey)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    CString sql = "SELECT sl_line FROM " + settings.schemaPrefix + "qv_scr_line ";
    sql.AppendFormat("WHERE sl_obj_key = %d ", scriptKey);
    // The line-number ordering lets the reader append the lines in their stored order; the
    // terminator follows the ORDER BY.
    return sql + "ORDER BY sl_line_no" + settings.terminator;
}

CString BuildJobNameQuery(int32_t jobKey)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    CString sql = "SELECT wjr_name FROM " + settings.schemaPrefix + "qv_wrk_job_run ";
    sql.AppendFormat("WHERE wjr_job_key = %ld", static_cast<long>(jobKey));
    return sql + settings.terminator;
}

CString BuildScriptHeaderQuery(int scriptKey)
{
    return WholeRowQuery("qv_scr_header where sh_obj_key = ", scriptKey);
}

CString BuildScriptLanguageKeyQuery(int scriptKey)
{
    return WholeRowQuery("qv_scr_header where sh_obj_key =", scriptKey);
}

CString BuildScriptLanguageQuery(int languageKey)
{
    return WholeRowQuery("qv_script_language where sl_key = ", languageKey);
}

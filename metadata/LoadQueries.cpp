/*
 * Builds the SQL text for load definitions, their columns and their actions. The first two
 * builders take the schema prefix and terminator from the metadata connection settings and format
 * the key themselves. The other three take the schema and key text from the caller, append them as
 * they are, and add no terminator.
 */
#include "metadata/LoadQueries.h"

#include "metadata/MetadataConnectionSettings.h"

CString BuildLoadInfoQuery(int objectKey)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    const CString& prefix = settings.schemaPrefix;
    // The outer joins keep the load row when its connection, script, procedure or language is
    // missing, and the columns from a missing table come back NULL.
    CString sql = "SELECT lt_type, lt_source_schema, "
                  "lt_source_table, lt_source_columns, lt_where_clause, "
                  "lt_view_name, lt_view_where, lt_load_statement, "
                  "srcCon.dc_name, srcCon.dc_dblink_id, sh_name, lt_pre_action, lt_pre_sql, "
                  "srcCon.dc_extract_userid, srcCon.dc_extract_pwd, "
                  "lt_from_table, lt_view_table, lt_view_columns, "
                  "lt_connect_key, lt_script_key, sh_type, dc_type, lt_procedure_key, "
                  "lt_transform_ind, lt_non_mandatory_ind, lt_missing_col_act, "
                  "srcCon.dc_database_id, srcCon.dc_host_id, lt_load_options, srcCon.dc_attributes, "
                  "lt_file_wait, lt_wait_action, lt_file_name, lt_file_path, "
                  "lt_file_name_rename, lt_file_path_rename, lt_trig_name, lt_trig_path,"
                  "lt_trig_name_rename, lt_trig_path_rename, lt_trig_delimiter, lt_trig_prefix, "
                  "lt_file_delimiter, lt_file_header_line, lt_file_parsed, ph_name, "
                  "lt_script_connect_key, sh_script_language_key, sl_name "
                  "FROM "
                  + prefix + "qv_load_tab " + "LEFT OUTER JOIN " + prefix + "qv_dbc_connect srcCon "
                  + "ON lt_connect_key = srcCon.dc_obj_key " + "LEFT OUTER JOIN " + prefix + "qv_scr_header "
                  + "ON lt_script_key = sh_obj_key " + "LEFT OUTER JOIN " + prefix + "qv_pro_header "
                  + "ON lt_procedure_key = ph_obj_key " + "LEFT OUTER JOIN " + prefix + "qv_script_language "
                  + "ON sh_script_language_key = sl_key ";
    // The key is formatted with %d, and a space is left before the terminator.
    sql.AppendFormat("WHERE lt_obj_key = %d ", objectKey);
    return sql + settings.terminator;
}

CString BuildLoadActionsQuery(int objectKey)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    CString sql = "SELECT la_program, la_act_number FROM " + settings.schemaPrefix + "qv_load_act ";
    sql.AppendFormat("WHERE la_obj_key = %d ", objectKey);
    // Actions of every type, returned in action-number order.
    return sql + "ORDER BY la_act_number" + settings.terminator;
}

// metaSchema goes directly in front of the table name, so it must already end with whatever
// separator the name needs, and objectKeyText is inserted as given.
CString BuildRetroSourceQuery(const CString& metaSchema, const char* objectKeyText)
{
    CString sql = "Select rt_source_table, rt_source_schema, rt_source_connect_key ";
    sql += " from ";
    sql += metaSchema;
    sql += "qv_retro_tab where rt_obj_key = ";
    sql += objectKeyText;
    return sql;
}

CString BuildObjectColumnQuery(const CString& metaSchema, const char* objectKeyText, bool retroCopy)
{
    CString sql;
    // Both branches return the same seven kinds of column in the same order, from qv_retro_col or
    // qv_load_col, so a reader can bind by position either way.
    if (retroCopy)
    {
        sql = "Select rc_col_name, rc_src_table, rc_src_column, rc_transform_type, "
              "rc_transform_code, rc_data_type, rc_numeric_flag ";
        sql += " from " + metaSchema + "qv_retro_col where rc_obj_key = " + objectKeyText + " order by rc_order";
    }
    else
    {
        sql = "Select lc_col_name, lc_src_table, lc_src_column, lc_transform_type, "
              "lc_transform_code, lc_data_type, lc_numeric_flag ";
        sql += " from " + metaSchema + "qv_load_col where lc_obj_key = " + objectKeyText + " order by lc_order";
    }
    return sql;
}

CString BuildAfterLoadActionsQuery(const CString& metaSchema, const char* objectKeyText, bool teradataTarget)
{
    CString sql = "Select la_type,la_program,la_param1,la_param2,la_param3,la_param4, ";
    sql += "la_param5,la_param6,la_param7,la_param8,la_param9 ";
    sql += " from " + metaSchema + "qv_load_act ";
    sql += "WHERE la_obj_key = ";
    sql += objectKeyText;
    sql += " and la_type = 'A'";
    // For a Teradata target, after-load actions whose program is exactly copy, ftp or unixload are
    // left out.
    if (teradataTarget)
    {
        sql += " and la_program not in ('copy','ftp','unixload')";
    }
    // Ordered by action number, with no terminator added.
    return sql + " order by la_act_number";
}

/*
 * Builds the SQL text that reads an export definition and the connections of the objects its
 * columns draw from. Every builder takes the schema prefix and the statement terminator from the
 * shared metadata connection settings at call time, so those settings must be loaded first. Keys
 * are written as decimal text, and the one name is quoted with its single quotes doubled. The
 * source-type and source-connection statements share one subquery: the distinct upper-cased source
 * tables of the export's columns, matched against upper-cased object names.
 */
#include "metadata/ExportQueries.h"

#include "metadata/MetaQueries.h"
#include "metadata/MetadataConnectionSettings.h"

CString BuildExportInfoQuery(int exportKey, const CString& upperName)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    CString sql =
        "SELECT et_obj_key, et_table_name, et_short_name, et_schema, et_description, et_active, et_created, "
        "et_updated, et_tablespace"
        ", et_initial_kb, et_next_kb, et_min_extents, et_max_extents, et_pct_increase, et_type, et_connect_key, "
        "et_script_key"
        ", et_source_schema, et_source_table, et_source_columns, et_from_table, et_view_table, et_view_columns, "
        "et_where_clause"
        ", et_view_name, et_view_where, et_export_statement, et_author, et_pre_action, et_pre_sql, et_dbcreated_dt, "
        "et_dbmodified_dt"
        ", et_post_fix, et_file_name, et_file_path, et_compress_ind, et_compress_name, et_compress_path, "
        "et_compress_param"
        ", et_trig_name, et_trig_path, et_trig_delimiter, et_trig_param_1, et_trig_param_2, et_trig_param_3, "
        "et_procedure_key"
        ", et_transform_ind, et_non_mandatory_ind, et_missing_col_act, et_attributes, et_pct_free, "
        "et_buffer_pool_ind"
        ", et_export_options, et_from_clause, et_export_format, et_export_routine, et_doc_1, et_doc_2, et_doc_3, "
        "et_doc_4, et_doc_5"
        ", et_doc_6, et_doc_7, et_doc_8, et_doc_9, et_doc_10, et_doc_11, et_doc_12, et_doc_13, et_doc_14, "
        "et_doc_15, et_doc_16"
        ", et_file_delimiter, et_comments, et_header_row_ind, et_enclosed_by, et_indexspace "
        "FROM "
        + settings.schemaPrefix + "qv_export_tab ";
    // An empty name selects by key and anything else ignores the key. Only the column side is
    // upper-cased, so the caller must pass the name already upper-cased; a name such as O'NEIL is
    // written as 'O''NEIL'.
    if (upperName.IsEmpty())
        sql += "WHERE et_obj_key = " + DecimalText(exportKey);
    else
        sql += "WHERE UPPER(et_table_name) = '" + DoubleSqlQuotes(upperName) + "'";
    // The terminator goes last in both branches, after whichever WHERE was chosen.
    return sql + settings.terminator;
}

CString BuildExportSourceTablesQuery(int exportKey)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    // One row per export column, so a table used by several columns comes back several times,
    // ordered by ec_order.
    return "SELECT ec_src_table FROM " + settings.schemaPrefix
           + "qv_export_col WHERE ec_obj_key = " + DecimalText(exportKey) + " ORDER BY ec_order" + settings.terminator;
}

CString BuildExportConnectKeyQuery(int exportKey)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    return "SELECT et_connect_key FROM " + settings.schemaPrefix
           + "qv_export_tab WHERE et_obj_key = " + DecimalText(exportKey) + settings.terminator;
}

CString BuildExportSourceDatabaseTypeQuery(int exportKey)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    const CString& prefix = settings.schemaPrefix;
    // The outer joins keep objects that have no target or no connection, and for those
    // dc_db_type_ind comes back NULL. The outer SELECT has no DISTINCT, so each matching object
    // gives its own row.
    return "SELECT dc_db_type_ind FROM " + prefix + "qv_obj_object LEFT OUTER JOIN " + prefix
           + "qv_dbc_target  ON oo_target_key = dt_target_key LEFT OUTER JOIN " + prefix
           + "qv_dbc_connect ON dc_obj_key = dt_connect_key WHERE UPPER(oo_name) IN (SELECT DISTINCT "
             "UPPER(ec_src_table) FROM "
           + prefix + "qv_export_col WHERE ec_obj_key = " + DecimalText(exportKey) + ") " + settings.terminator;
}

CString BuildExportSourceConnectionQuery(int exportKey, int databaseTypeFilter)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    const CString& prefix = settings.schemaPrefix;
    CString sql = "SELECT dc_obj_key, dt_target_key FROM " + prefix + "qv_obj_object LEFT OUTER JOIN " + prefix
                  + "qv_dbc_target ON oo_target_key = dt_target_key LEFT OUTER JOIN " + prefix
                  + "qv_dbc_connect ON dc_obj_key = dt_connect_key WHERE UPPER(oo_name) IN (SELECT DISTINCT "
                    "UPPER(ec_src_table) FROM "
                  + prefix + "qv_export_col WHERE ec_obj_key = " + DecimalText(exportKey) + ") ";
    // AnyDatabaseType (-1) leaves the type condition out. Any other value adds an equality test,
    // and that test also drops the rows whose type is NULL through the outer joins.
    if (databaseTypeFilter != AnyDatabaseType)
        sql += "AND dc_db_type_ind = " + DecimalText(databaseTypeFilter);
    return sql + settings.terminator;
}

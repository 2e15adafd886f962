/*
 * Builds the text of the repository reader's SQL statements from keys, names and the process-wide
 * MetadataConnectionSettings, which each builder reads when called for the schema prefix written
 * before table names and the terminator put at the end. The object-row, connection and target
 * builders pass their text through ApplySqlDialect with RepositoryDialect. The detail and
 * artificial-key builders hand their qv_ZA and qv_ZB names to PrepareMetaQuery instead. Outside
 * text put in a literal goes through DoubleSqlQuotes first, and numbers go in through DecimalText.
 */
#include "metadata/MetaQueries.h"

#include "metadata/MetadataConnectionSettings.h"
#include "metadata/NameTables.h"
#include "metadata/SqlDialect.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

using enum Quorvelant::DatabaseType;
using enum Quorvelant::ObjectType;

namespace
{
// The key columns of the detail statement: build, update, get, script and one that stays 0.
const char* DetailKeyColumns(int objectType)
{
    // Every branch yields exactly five columns, so the type indicator and the sixteen doc columns
    // after them keep the same positions for every kind. A slot the kind has no key for holds a
    // literal 0. For example, a load table fills only the second and fourth slots, with its
    // procedure and script keys.
    switch (objectType)
    {
    case ObjectKpiFactTable:
    case ObjectFactTable:
    case ObjectDimension:
    case ObjectDimensionView:
    case ObjectDataStore:
    case ObjectEdw3nf:
    case ObjectHub:
    case ObjectSatellite:
    case ObjectLink:
    case ObjectCustom1:
    case ObjectCustom2: return ", qv_ZA_build_key, qv_ZA_update_key, qv_ZA_get_key, 0, 0";
    case ObjectStageTable:
    case ObjectAggregate:
    case ObjectView:
    case ObjectJoinIndex:
    case ObjectRetro:
    case ObjectRetroCopy: return ", qv_ZA_build_key, qv_ZA_update_key, 0, 0, 0";
    case ObjectLoadTable:
    case ObjectExport: return ", 0, qv_ZA_procedure_key, 0, qv_ZA_script_key, 0";
    default: return ", 0, 0, 0, 0, 0";
    }
}
} // namespace

// Formats with %d, so a negative value keeps its sign: -3 gives "-3".
CString DecimalText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// Doubling is the SQL escape for a quote inside a single-quoted literal: it's becomes it''s. Every
// quote is doubled, so the input must not already be escaped.
CString DoubleSqlQuotes(const CString& text)
{
    CString doubled = text;
    doubled.Replace("'", "''");
    return doubled;
}

CString BuildSessionIdentifierCall(const CString& identifier)
{
    // Uses the ODBC call escape with a return-value marker. The identifier sits in a quoted
    // literal, so its quotes are doubled.
    return "{?=CALL DBMS_SESSION.set_identifier('" + DoubleSqlQuotes(identifier) + "')}";
}

CString BuildSourceMappingQuery(int sourceMappingKey)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    return "SELECT smt_parent_obj_key, smt_table_name, smt_short_name, smt_description, smt_build_key, "
           "smt_update_key FROM "
           + settings.schemaPrefix + "qv_source_mapping_tab WHERE smt_source_mapping_key = "
           + DecimalText(sourceMappingKey) + settings.terminator;
}

CString BuildObjectRowQuery(int key, const CString& upperName, bool resolveDatabase)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    // %QVCOALESCE% is a placeholder left for ApplySqlDialect at the end. The target key reads 0
    // when the object has no target row.
    CString sql =
        "SELECT oo_obj_key, oo_name, oo_type_key, %QVCOALESCE%(dt_target_key,0)  , dc_obj_key, dc_db_type_ind";
    // Both branches add one column at the same position, so the reader's column numbers are the
    // same either way.
    if (resolveDatabase)
    {
        CString withTarget = "dt_database";
        CString withoutTarget = "''";
        // On SQL Server, db_name() gives the repository session's current database. It is used
        // when the object has no target, or when its target's database is empty and its
        // connection's attributes hold "DataWarehouse;". Other databases give the target's
        // database, or an empty text without a target.
        if (settings.databaseType == DatabaseSqlServer)
        {
            withTarget = "CASE WHEN COALESCE(dt_database,'') = '' AND dc_attributes LIKE '%DataWarehouse;%' "
                         "THEN db_name() ELSE dt_database END";
            withoutTarget = "db_name()";
        }
        sql += ", CASE WHEN dt_target_key IS NOT NULL THEN " + withTarget + " ELSE " + withoutTarget + " END";
    }
    else
    {
        sql += ", dt_database";
    }
    // LEFT JOINs keep an object that has no target or no connection, with NULL in those columns.
    sql += ", dt_schema, dc_database_id, dt_tgt_attributes  FROM " + settings.schemaPrefix + "qv_obj_object LEFT JOIN "
           + settings.schemaPrefix + "qv_dbc_target ON dt_target_key = oo_target_key LEFT JOIN " + settings.schemaPrefix
           + "qv_dbc_connect ON dc_obj_key = dt_connect_key ";
    // A key of 1 or more wins over the name. Otherwise the name is compared with UPPER(oo_name),
    // so it only matches when the caller passes it upper-cased.
    if (key >= 1)
        sql += "WHERE oo_obj_key = " + DecimalText(key) + " ";
    else
        sql += "WHERE UPPER(oo_name) = '" + DoubleSqlQuotes(upperName) + "' ";
    sql += settings.terminator;
    return ApplySqlDialect(sql, RepositoryDialect);
}

CString BuildObjectDetailQuery(int key, int objectType)
{
    CString sql = "SELECT qv_ZA_short_name, qv_ZA_display_name, qv_ZA_description, qv_ZA_schema, qv_ZA_tablespace, "
                  "qv_ZA_tablespace2";
    // Gives 6 leading columns, 5 key slots, the type indicator and 16 doc columns: 28 in all, in
    // that order.
    sql += DetailKeyColumns(objectType);
    sql += ", qv_ZA_type_ind";
    for (int n = 1; n <= 16; ++n)
        sql += ", qv_ZA_doc_" + DecimalText(n);
    sql += " FROM qv_ZAAA_tab WHERE qv_ZA_obj_key = " + DecimalText(key);
    // The placeholder names go through PrepareMetaQuery and ReplaceMissingColumns with the object
    // type, and the terminator is added only after both.
    sql = PrepareMetaQuery(sql, objectType, "TABLE");
    ReplaceMissingColumns(sql, "TABLE");
    return sql + GetMetadataConnectionSettings().terminator;
}

CString BuildArtificialKeyQuery(int key, int objectType)
{
    // A kind without an artificial key gets an empty text instead of a statement.
    if (!HasArtificialKey(objectType))
        return CString();
    const CString sql = "SELECT qv_ZB_col_name, qv_ZB_data_type, qv_ZA_artificial_seq FROM  qv_ZAAA_tab, qv_ZBBB_col "
                        "WHERE qv_ZA_obj_key = "
                        + DecimalText(key) + " AND qv_ZA_obj_key = qv_ZB_obj_key AND qv_ZB_artificial_key_ind = 'Y' ";
    return PrepareMetaQuery(sql, objectType, "TABLE", objectType, "COLUMN");
}

CString BuildDefaultDatabaseQuery(const CString& owner)
{
    // Reads Teradata's DBC.Users dictionary view. A user with no default database gets its own
    // user name back.
    return "SELECT CASE WHEN DefaultDataBase IS NULL THEN UserName ELSE DefaultDataBase END "
           "FROM DBC.Users where UserName = '"
           + DoubleSqlQuotes(owner) + "' " + GetMetadataConnectionSettings().terminator;
}

CString BuildConnectionQuery(int key, const CString& upperName)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    CString sql = "SELECT dc_obj_key, dc_name, dc_type, dc_method, dc_host_id, dc_dblink_id, dc_database_id, "
                  "dc_odbc_source, dc_extract_userid, dc_extract_pwd, dc_admin_userid, dc_admin_pwd, dc_work_dir, "
                  "dc_database_home, dc_pre_login_act, dc_login_prompt, dc_password_prompt, dc_post_login_act, "
                  "dc_command_prompt, dc_telnet_attributes, dc_attributes, dc_connect_string, dc_server, "
                  "dc_wizard_set_key, dc_db_type_ind, dc_authentication FROM "
                  + settings.schemaPrefix + "qv_dbc_connect ";
    // A key below 1 with no name selects the connection whose attributes hold "DataWarehouse;". A
    // key of 1 or more ignores the name.
    if (key < 1 && upperName.IsEmpty())
        sql += "WHERE dc_attributes LIKE '%DataWarehouse;%' ";
    else if (key < 1)
        sql += "WHERE UPPER(dc_name) = '" + DoubleSqlQuotes(upperName) + "' ";
    else
        sql += "WHERE dc_obj_key = " + DecimalText(key) + " ";
    sql += settings.terminator;
    return ApplySqlDialect(sql, RepositoryDialect);
}

CString BuildConnectionTargetsQuery(int key)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    return "SELECT dt_target_key FROM " + settings.schemaPrefix
           + "qv_dbc_target WHERE dt_connect_key = " + DecimalText(key) + " " + settings.terminator;
}

CString BuildTargetQuery(int targetKey)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    const CString sql = "SELECT dt_name, %QVCOALESCE%(dt_connect_key,0) , dt_database,dt_schema,dt_work_url, "
                        "dt_work_dir, dt_tgt_attributes FROM "
                        + settings.schemaPrefix + "qv_dbc_target WHERE dt_target_key = " + DecimalText(targetKey) + " "
                        + settings.terminator;
    return ApplySqlDialect(sql, RepositoryDialect);
}

CString BuildDefaultSchemaQuery(int databaseType)
{
    const CString& terminator = GetMetadataConnectionSettings().terminator;
    // Only Greenplum and PDW have a question here; callers can tell the other types by the empty
    // result.
    switch (databaseType)
    {
    case DatabaseGreenplum: return "SELECT current_schema " + terminator;
    case DatabasePdw: return "SELECT SCHEMA_NAME() " + terminator;
    default: return CString();
    }
}

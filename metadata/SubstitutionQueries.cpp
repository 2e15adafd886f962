/*
 * Builds the repository lookups for extended properties by object name, parameters by name or
 * pattern, and the object-type names. Every text placed into a literal has its quotes doubled
 * first, and each statement ends with the repository's terminator.
 */
#include "metadata/SubstitutionQueries.h"

#include "metadata/MetaQueries.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/SqlDialect.h"
#include "rdbms/DatabaseType.h"

namespace
{
// The parameter-name condition: name and value trimmed and upper-cased on both sides.
CString ParameterNameMatch(const char* comparison, const CString& value)
{
    const CString quoted = DoubleSqlQuotes(value);
    // Teradata trims with TRIM(BOTH FROM ...), the others with LTRIM(RTRIM(...)); with UPPER on
    // both sides, " Abc " matches "ABC".
    if (GetMetadataConnectionSettings().databaseType == Quorvelant::DatabaseTeradata)
        return CString("UPPER(TRIM(BOTH FROM dss_parameter_name)) ") + comparison + " UPPER(TRIM(BOTH FROM '" + quoted
               + "')) ";
    return CString("UPPER(LTRIM(RTRIM(dss_parameter_name))) ") + comparison + " UPPER(LTRIM(RTRIM('" + quoted + "'))) ";
}
} // namespace

CString BuildExtendedPropertyQuery(const CString& variableName, const CString& objectName)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    const CString& p = settings.schemaPrefix;
    const CString o = DoubleSqlQuotes(objectName);
    const CString v = DoubleSqlQuotes(variableName);
    // COALESCE takes the first value found: the object's own, then that of the load table's
    // connection, then that of the connection of the object's target, then the script's connection
    // and the procedure's connection, else ''. Every name match ignores case, and there is a row
    // for each definition with that variable name.
    return "SELECT COALESCE(tab.epv_value, src.epv_value, tgt.epv_value, scr.epv_value, pro.epv_value, '') FROM " + p
           + "qv_ext_prop_def def LEFT OUTER JOIN " + p
           + "qv_ext_prop_value tab ON tab.epv_obj_key = (SELECT oo_obj_key FROM " + p
           + "qv_obj_object WHERE UPPER(oo_name) = UPPER('" + o + "')) AND tab.epv_def_key = def.epd_key "
           + "LEFT OUTER JOIN " + p + "qv_ext_prop_value src  ON src.epv_obj_key = (SELECT lt_connect_key FROM " + p
           + "qv_load_tab  WHERE UPPER(lt_table_name) = UPPER('" + o + "')) AND src.epv_def_key = def.epd_key "
           + "LEFT OUTER JOIN " + p + "qv_ext_prop_value tgt ON tgt.epv_obj_key = (SELECT dc_obj_key FROM " + p
           + "qv_dbc_connect JOIN " + p + "qv_dbc_target ON dt_connect_key = dc_obj_key JOIN " + p
           + "qv_obj_object ON oo_target_key = dt_target_key WHERE UPPER(oo_name) = UPPER('" + o
           + "')) AND tgt.epv_def_key = def.epd_key  LEFT OUTER JOIN " + p
           + "qv_ext_prop_value scr ON scr.epv_obj_key = (select sh_connect_key from " + p
           + "qv_scr_header where UPPER(sh_name) = UPPER('" + o
           + "')) AND scr.epv_def_key = def.epd_key LEFT OUTER JOIN " + p
           + "qv_ext_prop_value pro  ON pro.epv_obj_key = (SELECT  ph_connect_key FROM " + p
           + "qv_pro_header WHERE UPPER(ph_name) = UPPER('" + o + "'))  AND pro.epv_def_key = def.epd_key "
           + "WHERE UPPER(def.epd_variable_name) = UPPER('" + v + "')" + settings.terminator;
}

CString BuildParameterValueQuery(const CString& name)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    return "SELECT dss_parameter_value FROM " + settings.schemaPrefix + "dss_parameter WHERE "
           + ParameterNameMatch("=", name) + settings.terminator;
}

CString BuildParametersLikeQuery(const CString& pattern)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    // Only quotes are doubled, so "%" and "_" in the pattern still act as LIKE wildcards.
    return "SELECT dss_parameter_name, dss_parameter_value FROM " + settings.schemaPrefix + "dss_parameter WHERE "
           + ParameterNameMatch("LIKE", pattern) + settings.terminator;
}

CString BuildObjectTypeNamesQuery()
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    // -1 is RepositoryDialect; the terminator is added after the dialect pass, and rows come
    // ordered by type key.
    return ApplySqlDialect("SELECT ot_type_key, ot_description FROM " + settings.schemaPrefix
                               + "qv_obj_type ORDER BY ot_type_key",
                           -1)
           + settings.terminator;
}

/*
 * Builds the SQL text that reads a table's column definitions and the join relationships that
 * touch an object, using the schema prefix and terminator from the connection settings. The
 * relationship query nests the join part query, which nests the part group query twice. Only the
 * two outer builders append the terminator, because the inner texts are used as subqueries.
 */
#include "metadata/ColumnQueries.h"

#include "metadata/MetadataConnectionSettings.h"
#include "metadata/SqlDialect.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

namespace
{
// The select list after the first two columns, in the order the reader binds it: "qv_ZA" columns
// describe the column, "qv_ZB" columns say where its data comes from.
const char* const FurtherColumns[] = {
    "qv_ZA_data_type",      "qv_ZA_nulls_flag",         "qv_ZA_format",         "qv_ZA_display_name",
    "qv_ZA_case_flag",      "qv_ZA_compress_flag",      "qv_ZA_compress_value", "qv_ZA_default_value",
    "qv_ZA_numeric_flag",   "qv_ZB_src_table",          "qv_ZB_src_column",     "qv_ZB_src_strategy",
    "qv_ZB_transform_type", "qv_ZB_transform_code",     "qv_ZB_attributes",     "qv_ZB_join_flag",
    "qv_ZA_key_type",       "qv_ZB_pre_join_source",    "qv_ZA_additive_flag",  "qv_ZA_zero_key_value",
    "qv_ZA_eul_flag",       "qv_ZA_artificial_key_ind",
};

// A row whose tj_part equals tj_max_part closes a group whose key is its join key minus max part
// plus one. Every row whose key falls in that range joins the group: a closing key of 12 with max
// part 3 gives group key 10, matching keys 10, 11 and 12.
CString JoinPartGroups()
{
    const CString& prefix = GetMetadataConnectionSettings().schemaPrefix;
    CString text;
    text.Format("SELECT DISTINCT tj2.tj_join_key-tj2.tj_max_part+1 tj_part_group_key, tj1.*"
                " FROM %sqv_table_joins tj1"
                " JOIN %sqv_table_joins tj2"
                " ON tj1.tj_join_key>=tj2.tj_join_key-tj2.tj_max_part+1"
                " AND tj1.tj_join_key<=tj2.tj_join_key"
                " WHERE tj2.tj_part=tj2.tj_max_part",
                prefix.GetString(), prefix.GetString());
    return text;
}
} // namespace

// The select list is key, name, the 22 further columns and 16 documentation columns, 40 in all. A
// source mapping list also left joins its mapping column rows for that one mapping.
CString BuildColumnInfoQuery(int listObjectType, int listObjectKey, int tableObjectType, int tableObjectKey)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    CString sql = "SELECT qv_ZA_col_key, qv_ZA_col_name";
    for (const char* column : FurtherColumns)
    {
        sql += ", ";
        sql += column;
    }
    for (int number = 1; number <= 16; ++number)
        sql.AppendFormat(", qv_ZA_doc_%d", number);
    sql += " FROM qv_ZAAA_col ";
    if (listObjectType == Quorvelant::ObjectSourceMapping)
    {
        sql += "LEFT JOIN " + settings.schemaPrefix + "qv_source_mapping_col ON qv_ZA_col_key = smc_parent_col_key ";
        sql.AppendFormat("AND smc_source_mapping_key = %d ", listObjectKey);
    }
    sql.AppendFormat("WHERE qv_ZA_obj_key = %d ", tableObjectKey);
    sql += "ORDER BY qv_ZA_order";

    sql = PrepareMetaQuery(sql, tableObjectType, "COLUMN", listObjectType, "COLUMN");
    ReplaceMissingColumns(sql, "COLUMN");
    return sql + settings.terminator;
}

// The groups text is used twice. The first use yields, for each group and parent and child pair,
// the smallest join key as the relationship key; joining it back gives every part row of the group
// that key.
CString BuildJoinPartQuery()
{
    const CString groups = JoinPartGroups();
    CString text;
    text.Format("SELECT tj1.tj_relationship_key, tj2.*"
                " FROM (%s) tj1"
                " JOIN (%s) tj2"
                " ON tj1.tj_part_group_key=tj2.tj_part_group_key"
                " AND tj1.tj_parent_obj_key=tj2.tj_parent_obj_key"
                " AND tj1.tj_child_obj_key=tj2.tj_child_obj_key",
                ("SELECT MIN(tj.tj_join_key) tj_relationship_key, tj.tj_part_group_key, tj.tj_parent_obj_key,"
                 " tj.tj_child_obj_key FROM ("
                 + groups + ") tj GROUP BY tj.tj_part_group_key, tj.tj_parent_obj_key, tj.tj_child_obj_key")
                    .GetString(),
                groups.GetString());
    return text;
}

// An object matches as either parent or child. Ordering by relationship key and then join key
// keeps the parts of one relationship together, in key order.
CString BuildRelationshipsQuery(int objectKey)
{
    CString sql;
    sql.Format("SELECT tj.tj_relationship_key, tj.tj_join_type, tj.tj_priority,"
               " tj.tj_parent_obj_type, tj.tj_parent_obj_key, tj.tj_child_obj_type, tj.tj_child_obj_key,"
               " tj.tj_parent_table, tj.tj_child_table,"
               " tj.tj_join_key, tj.tj_parent_col_key, tj.tj_child_col_key, tj.tj_parent_column, tj.tj_child_column"
               " FROM (%s) tj"
               " WHERE tj.tj_parent_obj_key=%d"
               " OR tj.tj_child_obj_key=%d"
               " ORDER BY tj.tj_relationship_key, tj.tj_join_key",
               BuildJoinPartQuery().GetString(), objectKey, objectKey);
    return sql + GetMetadataConnectionSettings().terminator;
}

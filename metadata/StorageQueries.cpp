/*
 * Builds the storage-property statements. The header one is written with set 1 placeholders and
 * rewritten for the object type's tables; the attribute one names its table directly.
 */
#include "metadata/StorageQueries.h"

#include "metadata/MetadataConnectionSettings.h"
#include "metadata/SqlDialect.h"

CString BuildStoragePropertiesQuery(int objectKey, int objectType)
{
    CString sql = "SELECT qv_ZA_initial_kb, qv_ZA_next_kb"
                  ", qv_ZA_min_extents, qv_ZA_max_extents, qv_ZA_pct_increase, qv_ZA_pct_free, qv_ZA_post_fix"
                  ", qv_ZA_multiset_ind, qv_ZA_fallback_ind, qv_ZA_data_block_size"
                  ", qv_ZA_attributes"
                  ", qv_ZA_indexspace "
                  ", qv_ZA_type_ind "
                  "FROM qv_ZAAA_tab ";
    sql.AppendFormat("WHERE qv_ZA_obj_key = %d ", objectKey);
    sql = PrepareMetaQuery(sql, objectType, "TABLE");
    sql += GetMetadataConnectionSettings().terminator;
    // Runs last, on the rewritten names: columns that the type's header table lacks become
    // constants in place, so the positions in the select list stay fixed.
    ReplaceMissingColumns(sql, "TABLE");
    return sql;
}

CString BuildTableAttributeQuery(int objectKey)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    CString sql = "SELECT ta_text_1, ta_text_2, ta_text_3, ta_text_4, ta_text_5 FROM " + settings.schemaPrefix
                  + "qv_table_attributes ";
    sql.AppendFormat("WHERE ta_obj_key = %d", objectKey);
    return sql + " AND ta_type = 'T'" + settings.terminator;
}

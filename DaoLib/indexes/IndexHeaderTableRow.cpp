/*
 * Maps each column of qv_index_header to the member of IndexHeaderTableRow that holds it, giving
 * the column name, the member's address and its width.
 */
#include "DaoLib/indexes/IndexHeaderTableRow.h"

namespace Quorvelant::Dao
{
// The addresses point into this row object, so the returned bindings can only be used while this
// object lives.
std::vector<Rdbms::ColumnBinding> IndexHeaderTableRow::GetColumnBindings()
{
    // The 39 entries follow the order and widths of YVD_COLUMNS in IndexHeaderTableRow.h, e.g.
    // ih_index_name 64, ih_description 256, ih_doc_1 4000, and 1 for every Long or Timestamp
    // column; a column added to the macro needs a matching entry here.
    return {
        {L"ih_obj_key", &ih_obj_key, 1, 0},
        {L"ih_index_key", &ih_index_key, 1, 0},
        {L"ih_index_name", &ih_index_name, 64, 0},
        {L"ih_table", &ih_table, 64, 0},
        {L"ih_schema", &ih_schema, 64, 0},
        {L"ih_description", &ih_description, 256, 0},
        {L"ih_index_type", &ih_index_type, 1, 0},
        {L"ih_partition_type", &ih_partition_type, 1, 0},
        {L"ih_key_type", &ih_key_type, 1, 0},
        {L"ih_foreign_flag", &ih_foreign_flag, 1, 0},
        {L"ih_pre_drop_flag", &ih_pre_drop_flag, 1, 0},
        {L"ih_unique", &ih_unique, 1, 0},
        {L"ih_rebuild_freq", &ih_rebuild_freq, 12, 0},
        {L"ih_active", &ih_active, 1, 0},
        {L"ih_rebuilt", &ih_rebuilt, 1, 0},
        {L"ih_created", &ih_created, 1, 0},
        {L"ih_updated", &ih_updated, 1, 0},
        {L"ih_tablespace", &ih_tablespace, 64, 0},
        {L"ih_initial_kb", &ih_initial_kb, 1, 0},
        {L"ih_next_kb", &ih_next_kb, 1, 0},
        {L"ih_min_extents", &ih_min_extents, 1, 0},
        {L"ih_max_extents", &ih_max_extents, 1, 0},
        {L"ih_pct_increase", &ih_pct_increase, 1, 0},
        {L"ih_status", &ih_status, 1, 0},
        {L"ih_column_count", &ih_column_count, 1, 0},
        {L"ih_parallel", &ih_parallel, 1, 0},
        {L"ih_doc_1", &ih_doc_1, 4000, 0},
        {L"ih_doc_2", &ih_doc_2, 4000, 0},
        {L"ih_doc_3", &ih_doc_3, 4000, 0},
        {L"ih_attributes", &ih_attributes, 4000, 0},
        {L"ih_pct_free", &ih_pct_free, 1, 0},
        {L"ih_buffer_pool_ind", &ih_buffer_pool_ind, 1, 0},
        {L"ih_clustered_ind", &ih_clustered_ind, 1, 0},
        {L"ih_index_options", &ih_index_options, 4000, 0},
        {L"ih_index_partition", &ih_index_partition, 4000, 0},
        {L"ih_index_order_by", &ih_index_order_by, 4000, 0},
        {L"ih_where", &ih_where, 4000, 0},
        {L"ih_pct_free2", &ih_pct_free2, 1, 0},
        {L"ih_min_pct_used", &ih_min_pct_used, 1, 0},
    };
}
} // namespace Quorvelant::Dao

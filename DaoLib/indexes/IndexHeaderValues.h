/*
 * Holds one index header's values, one field per column of qv_index_header, for the inserts and
 * updates of both header tables.
 */
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The values of one index header as the inserts and full updates write them, in the column order of
// qv_index_header. An absent timestamp is written as NULL.
struct IndexHeaderValues
{
    // Numbers start at 0 and strings start empty, so a field left unset carries 0 or an empty
    // string rather than an absent value.
    std::int32_t ih_obj_key = 0;
    std::int32_t ih_index_key = 0;
    std::wstring ih_index_name;
    std::wstring ih_table;
    std::wstring ih_schema;
    std::wstring ih_description;
    std::wstring ih_index_type;
    std::wstring ih_partition_type;
    std::wstring ih_key_type;
    std::wstring ih_foreign_flag;
    std::wstring ih_pre_drop_flag;
    std::wstring ih_unique;
    std::wstring ih_rebuild_freq;
    std::wstring ih_active;
    // TIMESTAMP_STRUCT is the ODBC timestamp type from sql.h, which is why the ODBC headers are
    // included; only these three fields can be absent.
    std::optional<TIMESTAMP_STRUCT> ih_rebuilt;
    std::optional<TIMESTAMP_STRUCT> ih_created;
    std::optional<TIMESTAMP_STRUCT> ih_updated;
    std::wstring ih_tablespace;
    std::int32_t ih_initial_kb = 0;
    std::int32_t ih_next_kb = 0;
    std::int32_t ih_min_extents = 0;
    std::int32_t ih_max_extents = 0;
    std::int32_t ih_pct_increase = 0;
    std::wstring ih_status;
    std::int32_t ih_column_count = 0;
    std::int32_t ih_parallel = 0;
    std::wstring ih_doc_1;
    std::wstring ih_doc_2;
    std::wstring ih_doc_3;
    std::wstring ih_attributes;
    std::int32_t ih_pct_free = 0;
    std::wstring ih_buffer_pool_ind;
    std::wstring ih_clustered_ind;
    std::wstring ih_index_options;
    std::wstring ih_index_partition;
    std::wstring ih_index_order_by;
    std::wstring ih_where;
    std::int32_t ih_pct_free2 = 0;
    std::int32_t ih_min_pct_used = 0;
};
} // namespace Quorvelant::Dao

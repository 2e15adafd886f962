#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_index_header: an index defined on a warehouse table.
class IndexHeaderTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ih_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ih_index_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_index_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_schema;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_index_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_partition_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_key_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_foreign_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_pre_drop_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_unique;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_rebuild_freq;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_active;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ih_rebuilt;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ih_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ih_updated;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_tablespace;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ih_initial_kb;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ih_next_kb;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ih_min_extents;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ih_max_extents;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ih_pct_increase;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_status;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ih_column_count;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ih_parallel;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_attributes;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ih_pct_free;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_buffer_pool_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_clustered_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_index_options;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_index_partition;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_index_order_by;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ih_where;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ih_pct_free2;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ih_min_pct_used;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

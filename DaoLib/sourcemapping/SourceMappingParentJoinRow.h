#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A source mapping with its parent object's key, type and name.
class SourceMappingParentJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)                 \
    COLUMN(smt_source_mapping_key, Long, 1) \
    COLUMN(smt_parent_obj_key, Long, 1)     \
    COLUMN(smt_table_name, Text, 64)        \
    COLUMN(oo_type_key, Long, 1)            \
    COLUMN(oo_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

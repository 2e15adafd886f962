#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_source_mapping_xat: the custom generation text and where clause of a mapping.
class SourceMappingXatTableRow
{
public:
#define YVD_COLUMNS(COLUMN)                          \
    COLUMN(smx_source_mapping_key, Long, 1)          \
    COLUMN(smx_custom_gen_spec, Text, 4000)          \
    COLUMN(smx_custom_gen_spec_extend_1, Text, 4000) \
    COLUMN(smx_custom_gen_spec_extend_2, Text, 4000) \
    COLUMN(smx_custom_where, Text, 4000)             \
    COLUMN(smx_custom_where_extend_1, Text, 4000)    \
    COLUMN(smx_custom_where_extend_2, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

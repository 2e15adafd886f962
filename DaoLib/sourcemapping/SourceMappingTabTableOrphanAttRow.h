#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// The mapping key of a qv_source_mapping_att row that has no header row.
class SourceMappingTabTableOrphanAttRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(sma_source_mapping_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

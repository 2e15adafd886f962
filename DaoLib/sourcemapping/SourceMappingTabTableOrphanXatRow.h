#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// The mapping key of a qv_source_mapping_xat row that has no header row.
class SourceMappingTabTableOrphanXatRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(smx_source_mapping_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

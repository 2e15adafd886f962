#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// The index, in the caller's list of names, of a name that a mapping already uses; bound by position.
class SourceMappingTabTableUsedNameRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(source_mapping_array_index, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

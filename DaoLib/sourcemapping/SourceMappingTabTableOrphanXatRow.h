#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// The mapping key of a qv_source_mapping_xat row that has no header row.
class SourceMappingTabTableOrphanXatRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smx_source_mapping_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

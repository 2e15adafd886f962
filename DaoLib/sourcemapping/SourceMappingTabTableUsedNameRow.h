#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// The index, in the caller's list of names, of a name that a mapping already uses; bound by position.
class SourceMappingTabTableUsedNameRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> source_mapping_array_index;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

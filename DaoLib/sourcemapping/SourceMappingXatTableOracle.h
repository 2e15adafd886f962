#pragma once

#include "DaoLib/sourcemapping/SourceMappingXatTable.h"

namespace Quorvelant::Dao
{
// qv_source_mapping_xat on an Oracle repository; its statements are SourceMappingXatTable's.
class SourceMappingXatTableOracle : public SourceMappingXatTable
{
public:
    using SourceMappingXatTable::SourceMappingXatTable;
};
} // namespace Quorvelant::Dao

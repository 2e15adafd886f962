#pragma once

#include "DaoLib/sourcemapping/SourceMappingAttTable.h"

namespace Quorvelant::Dao
{
// qv_source_mapping_att on an Oracle repository; its statements are SourceMappingAttTable's.
class SourceMappingAttTableOracle : public SourceMappingAttTable
{
public:
    using SourceMappingAttTable::SourceMappingAttTable;
};
} // namespace Quorvelant::Dao

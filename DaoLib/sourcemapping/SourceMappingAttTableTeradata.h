#pragma once

#include "DaoLib/sourcemapping/SourceMappingAttTable.h"

namespace Quorvelant::Dao
{
// qv_source_mapping_att on a Teradata repository; its statements are SourceMappingAttTable's.
class SourceMappingAttTableTeradata : public SourceMappingAttTable
{
public:
    using SourceMappingAttTable::SourceMappingAttTable;
};
} // namespace Quorvelant::Dao

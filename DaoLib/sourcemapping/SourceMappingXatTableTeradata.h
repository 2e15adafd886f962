#pragma once

#include "DaoLib/sourcemapping/SourceMappingXatTable.h"

namespace Quorvelant::Dao
{
// qv_source_mapping_xat on a Teradata repository; its statements are SourceMappingXatTable's.
class SourceMappingXatTableTeradata : public SourceMappingXatTable
{
public:
    using SourceMappingXatTable::SourceMappingXatTable;
};
} // namespace Quorvelant::Dao

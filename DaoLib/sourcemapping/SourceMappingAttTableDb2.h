#pragma once

#include "DaoLib/sourcemapping/SourceMappingAttTable.h"

namespace Quorvelant::Dao
{
// qv_source_mapping_att on a DB2 repository; its statements are SourceMappingAttTable's.
class SourceMappingAttTableDb2 : public SourceMappingAttTable
{
public:
    using SourceMappingAttTable::SourceMappingAttTable;
};
} // namespace Quorvelant::Dao

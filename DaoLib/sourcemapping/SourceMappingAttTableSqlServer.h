#pragma once

#include "DaoLib/sourcemapping/SourceMappingAttTable.h"

namespace Quorvelant::Dao
{
// qv_source_mapping_att on a SQL Server repository; its statements are SourceMappingAttTable's.
class SourceMappingAttTableSqlServer : public SourceMappingAttTable
{
public:
    using SourceMappingAttTable::SourceMappingAttTable;
};
} // namespace Quorvelant::Dao

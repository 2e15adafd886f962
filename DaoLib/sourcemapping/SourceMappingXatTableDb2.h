#pragma once

#include "DaoLib/sourcemapping/SourceMappingXatTable.h"

namespace Quorvelant::Dao
{
// qv_source_mapping_xat on a DB2 repository; its statements are SourceMappingXatTable's.
class SourceMappingXatTableDb2 : public SourceMappingXatTable
{
public:
    using SourceMappingXatTable::SourceMappingXatTable;
};
} // namespace Quorvelant::Dao

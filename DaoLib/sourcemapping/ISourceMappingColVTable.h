#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingColVTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// Source-mapping column rows stored under version numbers, qv_source_mapping_col_v.
class ISourceMappingColVTable
{
public:
    virtual ~ISourceMappingColVTable() = default;

    // A snapshot of the parent's live rows under the version number.
    virtual void CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey) = 0;
    virtual RowSet<SourceMappingColVTableRow> GetByVersionNo(std::int32_t versionNo) = 0;
};
} // namespace Quorvelant::Dao

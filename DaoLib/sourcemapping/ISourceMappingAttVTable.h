#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingAttVTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// Source-mapping build attributes stored under version numbers, qv_source_mapping_att_v.
class ISourceMappingAttVTable
{
public:
    virtual ~ISourceMappingAttVTable() = default;

    // A snapshot of the parent's live rows under the version number.
    virtual void CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey) = 0;
    virtual RowSet<SourceMappingAttVTableRow> GetByVersionNo(std::int32_t versionNo) = 0;
};
} // namespace Quorvelant::Dao

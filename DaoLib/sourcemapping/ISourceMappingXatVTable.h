#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingXatVTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// Source-mapping extended attributes stored under version numbers, qv_source_mapping_xat_v.
class ISourceMappingXatVTable
{
public:
    virtual ~ISourceMappingXatVTable() = default;

    // A snapshot of the parent's live rows under the version number.
    virtual void CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey) = 0;
    virtual RowSet<SourceMappingXatVTableRow> GetByVersionNo(std::int32_t versionNo) = 0;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingTabVTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// Source-mapping headers stored under version numbers, qv_source_mapping_tab_v.
class ISourceMappingTabVTable
{
public:
    virtual ~ISourceMappingTabVTable() = default;

    // A snapshot of the parent's live rows under the version number.
    virtual void CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey) = 0;
    virtual RowSet<SourceMappingTabVTableRow> GetByVersionNo(std::int32_t versionNo) = 0;
    virtual RowSet<SourceMappingTabVTableRow> GetByVersionNoAndParentObjKey(std::int32_t versionNo,
                                                                            std::int32_t parentObjKey) = 0;
    // Every version of the parent's headers.
    virtual RowSet<SourceMappingTabVTableRow> GetByParentObjKey(std::int32_t parentObjKey) = 0;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The extended attributes of source mappings, qv_source_mapping_xat.
class ISourceMappingXatTable
{
public:
    virtual ~ISourceMappingXatTable() = default;

    // Copies every row of the source mapping to the target mapping key; rows the target has stay.
    virtual void CopyToMapping(std::int32_t targetMappingKey, std::int32_t sourceMappingKey) = 0;
    // The same from one stored version of the source mapping.
    virtual void CopyFromVersion(std::int32_t targetMappingKey, std::int32_t sourceMappingKey,
                                 std::int32_t versionNo) = 0;
    virtual RowSet<SourceMappingXatTableRow> GetByMappingKey(std::int32_t mappingKey) = 0;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/stage/TableAttributesVTableRow.h"

#include <array>
#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The version copies of attribute rows in qv_table_attributes_v.
class ITableAttributesVTable
{
public:
    virtual ~ITableAttributesVTable() = default;
    // Every version and kind of the object.
    virtual RowSet<TableAttributesVTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // Overwrites the texts, indicators and numbers of the one copy (object, version, kind); false when there
    // is no such copy.
    virtual bool UpdateByObjKey(std::int32_t objKey, std::int32_t versionNo, const std::wstring& type,
                                const std::array<std::wstring, 12>& texts, const std::array<std::wstring, 12>& inds,
                                const std::array<std::int32_t, 12>& vals) = 0;
    // Every version goes; false when the object had none.
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao

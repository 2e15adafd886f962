#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/HieHeaderTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The hierarchies of qv_hie_header. Names are compared ignoring letter case.
class IHieHeaderTable
{
public:
    virtual ~IHieHeaderTable() = default;
    virtual RowSet<HieHeaderTableRow> GetByHieKey(std::int32_t hieKey) = 0;
    virtual RowSet<HieHeaderTableRow> GetByObjKey(std::int32_t objKey) = 0;
    virtual RowSet<HieHeaderTableRow> GetByName(const std::wstring& name) = 0;
    // The hierarchy of that name of the object of that name; several objects of the name are an error of
    // the database.
    virtual RowSet<HieHeaderTableRow> GetByNameAndObjectName(const std::wstring& objectName,
                                                             const std::wstring& name) = 0;
    // 0 when there is no hierarchy.
    virtual std::int32_t GetMaxHieKey() = 0;
};
} // namespace Quorvelant::Dao

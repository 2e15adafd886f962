#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/organisation/ObjCheckoutTableRow.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The check-outs of repository objects in qv_obj_checkout.
class IObjCheckoutTable
{
public:
    virtual ~IObjCheckoutTable() = default;
    virtual RowSet<ObjCheckoutTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // Object type 10 finds the objects whose index headers name the table; any other type the objects of
    // that name, of every type. Names are compared without regard to case.
    virtual RowSet<ObjCheckoutTableRow> GetByObjectName(int objectType, const std::wstring& name) = 0;
    // Whether the smallest object key of the table is present and not 0.
    virtual bool IsMinObjKeyNonZero() = 0;
    // False when the object had no check-out.
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
    // The password of the object's check-out, read alone so that no general row carries it; empty when the
    // object has none. Never log or show the result.
    virtual std::optional<std::wstring> GetCheckoutPassword(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao

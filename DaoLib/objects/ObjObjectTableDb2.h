/*
 * Makes the qv_obj_object accessor concrete for Db2 by inheriting every constructor and statement
 * and supplying only Insert.
 */
#pragma once

#include "DaoLib/objects/ObjObjectTable.h"

namespace Quorvelant::Dao
{
// qv_obj_object on a Db2 repository.
class ObjObjectTableDb2 : public ObjObjectTable
{
public:
    using ObjObjectTable::ObjObjectTable;

    std::int32_t Insert(const std::wstring& name, std::int32_t typeKey, std::int32_t groupKey, std::int32_t projectKey,
                        const std::wstring& schema, const std::wstring& active, std::int32_t targetKey) override;
};
} // namespace Quorvelant::Dao

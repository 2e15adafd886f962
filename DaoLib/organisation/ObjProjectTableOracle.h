/*
 * Fixes the variant to Oracle: Insert passes SYSDATE as the creation time, and GetDatabaseType
 * selects Oracle for the activity update's transaction.
 */
#pragma once

#include "DaoLib/organisation/ObjProjectTable.h"

namespace Quorvelant::Dao
{
// qv_obj_project on an Oracle repository.
class ObjProjectTableOracle : public ObjProjectTable
{
public:
    using ObjProjectTable::ObjProjectTable;

    void Insert(std::int32_t projectKey, const std::wstring& description, bool active) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao

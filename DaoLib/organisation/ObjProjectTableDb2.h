/*
 * Fixes the variant to DB2: Insert passes DB2's timestamp expression, and GetDatabaseType selects
 * DB2 for the activity update's transaction.
 */
#pragma once

#include "DaoLib/organisation/ObjProjectTable.h"

namespace Quorvelant::Dao
{
// qv_obj_project on a DB2 repository.
class ObjProjectTableDb2 : public ObjProjectTable
{
public:
    using ObjProjectTable::ObjProjectTable;

    void Insert(std::int32_t projectKey, const std::wstring& description, bool active) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
};
} // namespace Quorvelant::Dao

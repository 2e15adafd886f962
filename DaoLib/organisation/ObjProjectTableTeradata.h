#pragma once

#include "DaoLib/organisation/ObjProjectTable.h"

namespace Quorvelant::Dao
{
// qv_obj_project on a Teradata repository.
class ObjProjectTableTeradata : public ObjProjectTable
{
public:
    using ObjProjectTable::ObjProjectTable;

    void Insert(std::int32_t projectKey, const std::wstring& description, bool active) override;
    // Trims only the stored description.
    RowSet<ObjProjectTableRow> GetActiveUngroupedByDescription(const std::wstring& description) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/organisation/ObjVersionsTable.h"

namespace Quorvelant::Dao
{
// qv_obj_versions on a Teradata repository.
class ObjVersionsTableTeradata : public ObjVersionsTable
{
public:
    using ObjVersionsTable::ObjVersionsTable;

protected:
    std::wstring TimeAndDate(int year, int month, int day) const override;
};
} // namespace Quorvelant::Dao

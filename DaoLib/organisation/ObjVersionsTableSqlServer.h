#pragma once

#include "DaoLib/organisation/ObjVersionsTable.h"

namespace Quorvelant::Dao
{
// qv_obj_versions on a SQL Server repository.
class ObjVersionsTableSqlServer : public ObjVersionsTable
{
public:
    using ObjVersionsTable::ObjVersionsTable;

protected:
    std::wstring TimeAndDate(int year, int month, int day) const override;
};
} // namespace Quorvelant::Dao

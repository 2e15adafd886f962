#pragma once

#include "DaoLib/procedures/ProHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_pro_header on a Teradata repository, whose inserts and time stamps write the view qv_zt_pro_header.
class ProHeaderTableTeradata : public ProHeaderTable
{
public:
    using ProHeaderTable::ProHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
    const wchar_t* GetWriteTable() const override { return L"qv_zt_pro_header"; }
};
} // namespace Quorvelant::Dao

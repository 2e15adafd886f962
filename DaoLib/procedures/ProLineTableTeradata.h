#pragma once

#include "DaoLib/procedures/ProLineTable.h"

namespace Quorvelant::Dao
{
// The procedure lines of a Teradata repository, read and written through qv_zt_pro_line and qv_zt_pro_line_v.
class ProLineTableTeradata : public ProLineTable
{
public:
    using ProLineTable::ProLineTable;

protected:
    const wchar_t* GetLineTable() const override { return L"qv_zt_pro_line"; }
    const wchar_t* GetVersionTable() const override { return L"qv_zt_pro_line_v"; }
};
} // namespace Quorvelant::Dao

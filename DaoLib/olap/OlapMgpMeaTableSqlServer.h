/*
 * SQL Server flavour of qv_olap_mgp_mea, where both name pieces cast the name to varchar(4000)
 * before UPPER.
 */
#pragma once

#include "DaoLib/olap/OlapMgpMeaTable.h"

namespace Quorvelant::Dao
{
// qv_olap_mgp_mea on a SQL Server repository.
class OlapMgpMeaTableSqlServer : public OlapMgpMeaTable
{
public:
    using OlapMgpMeaTable::OlapMgpMeaTable;

protected:
    // It opens with WHERE because it starts the filter of the measure-group sub-select.
    const wchar_t* GetGroupNamePiece() const override
    {
        return L"    WHERE UPPER(CAST(om_name as varchar(4000))) = UPPER(";
    }
    const wchar_t* GetMeasureNamePiece() const override
    {
        return L"AND UPPER(CAST(omm_name as varchar(4000))) = UPPER(";
    }
};
} // namespace Quorvelant::Dao

/*
 * Teradata flavour of qv_olap_mgp_mea, where the name pieces apply UPPER to om_name and omm_name
 * directly, with no cast.
 */
#pragma once

#include "DaoLib/olap/OlapMgpMeaTable.h"

namespace Quorvelant::Dao
{
// qv_olap_mgp_mea on a Teradata repository.
class OlapMgpMeaTableTeradata : public OlapMgpMeaTable
{
public:
    using OlapMgpMeaTable::OlapMgpMeaTable;

protected:
    // The WHERE starts the measure-group sub-select's filter, and the AND below joins the outer
    // query's conditions.
    const wchar_t* GetGroupNamePiece() const override { return L"    WHERE UPPER(om_name) = UPPER("; }
    const wchar_t* GetMeasureNamePiece() const override { return L"AND UPPER(omm_name) = UPPER("; }
};
} // namespace Quorvelant::Dao

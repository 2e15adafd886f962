#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/IOlapMgpMeaTable.h"

namespace Quorvelant::Dao
{
// qv_olap_mgp_mea; the variants write how a long name column is upper-cased on their database.
class OlapMgpMeaTable : public IOlapMgpMeaTable, protected RepositoryTable
{
public:
    OlapMgpMeaTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<OlapMgpMeaObjObjectJoinRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<OlapMgpMeaTableRow> GetByObjNameMgpNameAndMeasureName(const std::wstring& objName,
                                                                 const std::wstring& mgpName,
                                                                 const std::wstring& measureName) override;

protected:
    // The pieces before the measure-group name and before the measure name.
    virtual const wchar_t* GetGroupNamePiece() const = 0;
    virtual const wchar_t* GetMeasureNamePiece() const = 0;
};
} // namespace Quorvelant::Dao

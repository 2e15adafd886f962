#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/olap/OlapDimAttObjObjectJoinRow.h"
#include "DaoLib/olap/OlapDimAttTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The attributes of OLAP dimensions in qv_olap_dim_att; names match without regard to letter case.
class IOlapDimAttTable
{
public:
    virtual ~IOlapDimAttTable() = default;
    virtual RowSet<OlapDimAttObjObjectJoinRow> GetByObjKey(std::int32_t objKey) = 0;
    virtual RowSet<OlapDimAttTableRow> GetByObjNameAndAttName(const std::wstring& objName,
                                                              const std::wstring& attName) = 0;
    virtual RowSet<OlapDimAttTableRow> GetByDimNameSourceTableAndAttName(const std::wstring& dimName,
                                                                         const std::wstring& sourceTable,
                                                                         const std::wstring& attName) = 0;
    // Each Set*ColumnKey points the attribute at its source column of that name; when the attribute has no
    // such column the link is left alone and the result is false.
    virtual bool SetNameColumnKey(const std::wstring& sourceColumn, std::int32_t attKey) = 0;
    virtual bool SetKeyColumnKey(const std::wstring& sourceColumn, std::int32_t attKey) = 0;
    virtual bool SetValueColumnKey(const std::wstring& sourceColumn, std::int32_t attKey) = 0;
    virtual void SetOrderByAttKey(std::int32_t orderByAttKey, std::int32_t attKey) = 0;
};
} // namespace Quorvelant::Dao

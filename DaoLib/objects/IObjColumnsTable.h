#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/objects/ObjColumnsTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The columns of objects of any kind. The object type picks the kind's column table and column prefix from
// the fixed object-type table; an unknown type throws std::logic_error before anything is sent.
class IObjColumnsTable
{
public:
    virtual ~IObjColumnsTable() = default;

    // The key the database gave the new column, or -1 when none comes back.
    virtual std::int32_t Insert(int objectType, std::int32_t objKey, const std::wstring& colName,
                                const std::wstring& displayName, const std::wstring& dataType,
                                const std::wstring& srcTable, const std::wstring& srcColumn, std::int32_t order) = 0;
    // Object key 0: the columns of every object of the kind.
    virtual RowSet<ObjColumnsTableRow> GetByObjKey(std::int32_t objKey, int objectType, bool ordered) = 0;
    virtual RowSet<ObjColumnsTableRow> GetByObjKeyAndColumnName(std::int32_t objKey, const std::wstring& colName,
                                                                int objectType) = 0;
    // The columns of objects other than excludedObjKey that take their data from the source table and column.
    virtual RowSet<ObjColumnsTableRow> GetBySourceTableAndColumn(std::int32_t excludedObjKey,
                                                                 const std::wstring& srcTable,
                                                                 const std::wstring& srcColumn, int objectType) = 0;
};
} // namespace Quorvelant::Dao

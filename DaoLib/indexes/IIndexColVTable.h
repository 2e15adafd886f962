#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/indexes/IndexColVTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The version copies of index columns in qv_index_col_v. Insert gives back the object key of the row it
// inserted, or -1; the other writes answer false when they matched no row, and each update changes one
// version's own column row and never ic_obj_key.
class IIndexColVTable
{
public:
    virtual ~IIndexColVTable() = default;
    virtual std::int32_t Insert(std::int32_t versionNo, std::int32_t objKey, std::int32_t indexKey,
                                std::int32_t columnNo, const std::wstring& column, const std::wstring& foreignTable,
                                const std::wstring& foreignColumn, const std::wstring& columnOrder,
                                const std::wstring& table, const std::wstring& includeFlag) = 0;
    virtual RowSet<IndexColVTableRow> GetByObjKey(std::int32_t objKey) = 0;
    virtual RowSet<IndexColVTableRow> GetByIndexKey(std::int32_t indexKey) = 0;
    // The texts of the row (versionNo, objKey, indexKey, columnNo).
    virtual bool UpdateByObjKey(std::int32_t objKey, std::int32_t versionNo, std::int32_t indexKey,
                                std::int32_t columnNo, const std::wstring& column, const std::wstring& foreignTable,
                                const std::wstring& foreignColumn, const std::wstring& columnOrder,
                                const std::wstring& table, const std::wstring& includeFlag) = 0;
    // The texts of the row (versionNo, indexKey, columnNo); objKey is not used.
    virtual bool UpdateByIndexKey(std::int32_t indexKey, std::int32_t versionNo, std::int32_t objKey,
                                  std::int32_t columnNo, const std::wstring& column, const std::wstring& foreignTable,
                                  const std::wstring& foreignColumn, const std::wstring& columnOrder,
                                  const std::wstring& table, const std::wstring& includeFlag) = 0;
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
    virtual bool DeleteByIndexKey(std::int32_t indexKey) = 0;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/indexes/IndexColTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The index columns of qv_index_col. The inserts give back the object key of the row they inserted, or
// -1; the updates and deletes answer false when they matched no row.
class IIndexColTable
{
public:
    virtual ~IIndexColTable() = default;
    virtual std::int32_t Insert(std::int32_t objKey, std::int32_t indexKey, std::int32_t columnNo,
                                const std::wstring& column, const std::wstring& foreignTable,
                                const std::wstring& foreignColumn, const std::wstring& columnOrder,
                                const std::wstring& table, const std::wstring& includeFlag) = 0;
    // The foreign table and column NULL.
    virtual std::int32_t InsertColumnWithoutForeignKey(std::int32_t objKey, std::int32_t indexKey,
                                                       const std::wstring& column, std::int32_t columnNo) = 0;
    virtual std::int32_t InsertForeignKeyColumn(std::int32_t objKey, std::int32_t indexKey, const std::wstring& column,
                                                std::int32_t columnNo, std::wstring foreignTable,
                                                std::wstring foreignColumn) = 0;
    // An included column: include flag "Y", no foreign table or column.
    virtual std::int32_t InsertIncludedColumn(std::int32_t objKey, std::int32_t indexKey, const std::wstring& column,
                                              std::int32_t columnNo) = 0;
    virtual std::int32_t InsertForeignKeyColumnRef(std::int32_t objKey, std::int32_t indexKey,
                                                   const std::wstring& column, std::int32_t columnNo,
                                                   const std::wstring& foreignTable,
                                                   const std::wstring& foreignColumn) = 0;
    virtual std::int32_t InsertColumn(std::int32_t objKey, std::int32_t indexKey, const std::wstring& column,
                                      std::int32_t columnNo) = 0;
    virtual RowSet<IndexColTableRow> GetByObjKey(std::int32_t objKey) = 0;
    virtual RowSet<IndexColTableRow> GetByIndexKey(std::int32_t indexKey) = 0;
    virtual RowSet<IndexColTableRow> GetByIndexKeyOrderedByIncludeFlag(std::int32_t indexKey) = 0;
    virtual RowSet<IndexColTableRow> GetByIndexKeyOrderedByColumnNo(std::int32_t indexKey) = 0;
    // Ignores letter case.
    virtual RowSet<IndexColTableRow> GetByObjKeyAndColumnName(std::int32_t objKey, const std::wstring& column) = 0;
    // The columns of the object's primary index with the highest key, by column number.
    virtual RowSet<IndexColTableRow> GetPrimaryIndexColumns(std::int32_t objKey) = 0;
    // The texts of the column row (objKey, indexKey, columnNo).
    virtual bool UpdateByObjKey(std::int32_t objKey, std::int32_t indexKey, std::int32_t columnNo,
                                const std::wstring& column, const std::wstring& foreignTable,
                                const std::wstring& foreignColumn, const std::wstring& columnOrder,
                                const std::wstring& table, const std::wstring& includeFlag) = 0;
    // The texts of the column row (indexKey, columnNo); objKey is not used.
    virtual bool UpdateByIndexKey(std::int32_t indexKey, std::int32_t objKey, std::int32_t columnNo,
                                  const std::wstring& column, const std::wstring& foreignTable,
                                  const std::wstring& foreignColumn, const std::wstring& columnOrder,
                                  const std::wstring& table, const std::wstring& includeFlag) = 0;
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
    virtual bool DeleteByIndexKey(std::int32_t indexKey) = 0;
    virtual bool DeleteByObjKeyAndIndexKey(std::int32_t objKey, std::int32_t indexKey) = 0;
};
} // namespace Quorvelant::Dao

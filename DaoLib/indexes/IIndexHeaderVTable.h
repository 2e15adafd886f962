#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/indexes/IndexHeaderVTableRow.h"
#include "DaoLib/indexes/IndexHeaderValues.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The version copies of index headers in qv_index_header_v. The writes answer false when they matched no
// row; each update changes one version's own row and never ih_obj_key.
class IIndexHeaderVTable
{
public:
    virtual ~IIndexHeaderVTable() = default;
    virtual bool Insert(std::int32_t versionNo, const IndexHeaderValues& values) = 0;
    virtual RowSet<IndexHeaderVTableRow> GetByObjKey(std::int32_t objKey) = 0;
    virtual RowSet<IndexHeaderVTableRow> GetByIndexKey(std::int32_t indexKey) = 0;
    // Ignores letter case.
    virtual RowSet<IndexHeaderVTableRow> GetByIndexName(const std::wstring& indexName) = 0;
    // Ignores letter case.
    virtual RowSet<IndexHeaderVTableRow> GetByKeyType(const std::wstring& keyType) = 0;
    // The row (versionNo, values.ih_obj_key, values.ih_index_key).
    virtual bool UpdateByObjKey(std::int32_t versionNo, const IndexHeaderValues& values) = 0;
    // The row (versionNo, indexKey); values.ih_obj_key and values.ih_index_key are not written.
    virtual bool UpdateByIndexKey(std::int32_t indexKey, std::int32_t versionNo, const IndexHeaderValues& values) = 0;
    // The row of that name of version versionNo of the object values.ih_obj_key; the name is kept.
    virtual bool UpdateByIndexName(const std::wstring& indexName, std::int32_t versionNo,
                                   const IndexHeaderValues& values) = 0;
    // The row (versionNo, values.ih_obj_key, values.ih_index_key) if its key type is keyType; the key type is
    // kept.
    virtual bool UpdateByKeyType(const std::wstring& keyType, std::int32_t versionNo,
                                 const IndexHeaderValues& values) = 0;
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
    virtual bool DeleteByIndexKey(std::int32_t indexKey) = 0;
    virtual bool DeleteByIndexName(const std::wstring& indexName) = 0;
    virtual bool DeleteByKeyType(const std::wstring& keyType) = 0;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/indexes/IndexHeaderTableRow.h"
#include "DaoLib/indexes/IndexHeaderValues.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The index headers of qv_index_header. Every write answers false when it matched no row. Both keys always
// come from the caller; no update changes ih_obj_key.
class IIndexHeaderTable
{
public:
    virtual ~IIndexHeaderTable() = default;
    // A default table index ("C"), created now by the database's clock.
    virtual bool InsertTableIndex(std::int32_t objKey, std::int32_t indexKey, const std::wstring& indexName,
                                  const std::wstring& table) = 0;
    virtual bool Insert(const IndexHeaderValues& values) = 0;
    // A default primary index ("P"), created now by the database's clock.
    virtual bool InsertPrimaryIndex(std::int32_t objKey, std::int32_t indexKey, const std::wstring& indexName,
                                    const std::wstring& table) = 0;
    // The keys, name and table; every other column takes its default.
    virtual bool InsertMinimal(std::int32_t objKey, std::int32_t indexKey, const std::wstring& indexName,
                               const std::wstring& table) = 0;
    virtual RowSet<IndexHeaderTableRow> GetAll() = 0;
    // Every index of the object when indexType is absent; the type ignores letter case.
    virtual RowSet<IndexHeaderTableRow> GetByObjKeyAndIndexType(std::int32_t objKey,
                                                                std::optional<wchar_t> indexType) = 0;
    virtual RowSet<IndexHeaderTableRow> GetByIndexKey(std::int32_t indexKey) = 0;
    virtual RowSet<IndexHeaderTableRow> GetByIndexName(const std::wstring& indexName) = 0;
    virtual RowSet<IndexHeaderTableRow> GetByKeyType(const std::wstring& keyType) = 0;
    // Indexes whose tablespace, schema, options, partition, order or filter holds the parameter's name
    // beside the word parameter, or as the token $P<name>$.
    virtual RowSet<IndexHeaderTableRow> GetReferencingParameter(const std::wstring& parameterName) = 0;
    // The object's index values.ih_index_key; every column but the object key.
    virtual bool UpdateByObjKey(const IndexHeaderValues& values) = 0;
    // From the index name on; values.ih_obj_key and values.ih_index_key are not written.
    virtual bool UpdateByIndexKey(std::int32_t indexKey, const IndexHeaderValues& values) = 0;
    // The definition: neither the table, the timestamps, the status, the documentation nor the attributes.
    virtual bool UpdateDefinitionByIndexKey(std::int32_t indexKey, const IndexHeaderValues& values) = 0;
    // The index of that name (ignoring letter case) of the object values.ih_obj_key; the name is kept.
    virtual bool UpdateByIndexName(const std::wstring& indexName, const IndexHeaderValues& values) = 0;
    // The index values.ih_index_key of the object values.ih_obj_key, if its key type is keyType (ignoring
    // letter case); the key type is kept.
    virtual bool UpdateByKeyType(const std::wstring& keyType, const IndexHeaderValues& values) = 0;
    virtual bool UpdateNameFlagsAndOptionsByObjKeyAndIndexKey(std::int32_t objKey, std::int32_t indexKey,
                                                              const std::wstring& indexName, const std::wstring& unique,
                                                              const std::wstring& active,
                                                              const std::wstring& clusteredInd,
                                                              const std::wstring& indexOptions,
                                                              std::int32_t columnCount) = 0;
    virtual bool UpdateNameAndFlagsByObjKeyAndIndexKey(std::int32_t objKey, std::int32_t indexKey,
                                                       const std::wstring& indexName, const std::wstring& unique,
                                                       const std::wstring& active, std::int32_t columnCount) = 0;
    // The definition as UpdateDefinitionByIndexKey writes it, every value written as a text.
    virtual bool UpdateDefinitionTextByIndexKey(const IndexHeaderValues& values, std::int32_t indexKey) = 0;
    // The deletes leave the index columns to the caller.
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
    virtual bool DeleteByIndexKey(std::int32_t indexKey) = 0;
    virtual bool DeleteByIndexName(const std::wstring& indexName) = 0;
    virtual bool DeleteByKeyType(const std::wstring& keyType) = 0;
    virtual bool DeleteByObjKeyAndIndexKey(std::int32_t objKey, std::int32_t indexKey) = 0;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/stage/TableAttributesTableRow.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The generic attribute rows of qv_table_attributes, named by (object key, kind).
class ITableAttributesTable
{
public:
    // The columns an insert or update writes: a member without a value leaves its column out, so there is
    // no way to write NULL through it.
    struct OptionalColumns
    {
        std::array<std::optional<std::wstring>, 12> ta_text;
        std::array<std::optional<std::wstring>, 12> ta_ind;
        std::array<std::optional<std::int32_t>, 12> ta_val;
    };

    virtual ~ITableAttributesTable() = default;
    virtual void Insert(std::int32_t objKey, const std::wstring& type, const OptionalColumns& columns) = 0;
    // Writes the global row (key 0, kind 'M'), inserting it when missing; without ind6 an existing ta_ind_6
    // stays as it is.
    virtual void UpsertGlobalAttributes(const std::wstring& text1, const std::wstring& text2, const std::wstring& text3,
                                        const std::wstring& text4, std::int32_t val1, std::int32_t val2,
                                        std::int32_t val3, const std::wstring& ind1, const std::wstring& ind2,
                                        const std::wstring& ind3, const std::wstring& ind4,
                                        const std::optional<std::wstring>& ind6, const std::wstring& ind7) = 0;
    // Copies every row of the object, of every kind, to qv_table_attributes_v under the version number.
    virtual void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) = 0;
    virtual RowSet<TableAttributesTableRow> GetByObjKeyAndType(std::int32_t objKey, const std::wstring& type) = 0;
    // Runs nothing when no column is given.
    virtual void UpdateByObjKeyAndType(std::int32_t objKey, const std::wstring& type,
                                       const OptionalColumns& columns) = 0;
    virtual void SetText1ByObjKeyAndType(std::int32_t objKey, const std::wstring& type, const std::wstring& text1) = 0;
    virtual void UpsertGlobalText10(const std::wstring& text10) = 0;
    virtual void DeleteByObjKey(std::int32_t objKey) = 0;
    // False when no row matched.
    virtual bool DeleteByObjKeyAndType(std::int32_t objKey, const std::wstring& type) = 0;
    // Whether a property row (kind 'N') refers to the key; scope is "ConnectionProperties",
    // "LoadTableProperties" or "ColumnProperties", any other throws std::invalid_argument.
    virtual bool HasPropertyRowsForKey(std::int32_t key, const std::wstring& scope) = 0;
};
} // namespace Quorvelant::Dao

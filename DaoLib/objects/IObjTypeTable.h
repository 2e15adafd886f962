#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/objects/ObjTypeTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The object types, qv_obj_type. Classes and descriptions are compared without regard to letter case.
class IObjTypeTable
{
public:
    // The columns an insert or update writes when the caller gives a value; the rest are left alone.
    struct OptionalColumns
    {
        std::optional<std::wstring> shortCode;
        std::optional<std::wstring> description;
        std::optional<std::wstring> objectClass;
        std::optional<std::wstring> preFix;
        std::optional<std::wstring> postFix;
        std::optional<std::wstring> tablespace;
        std::optional<std::wstring> indexTablespace;
        std::optional<std::int32_t> likeObj;
        std::optional<std::int32_t> subType;
        std::optional<std::int32_t> position;
        std::optional<std::wstring> endUserVisible;
        std::optional<std::wstring> flags;
        std::optional<std::wstring> indexOptions;
        std::optional<std::wstring> storageOptions;
        std::optional<std::wstring> options;
    };

    virtual ~IObjTypeTable() = default;
    virtual void Insert(std::int32_t typeKey, const OptionalColumns& values) = 0;
    virtual RowSet<ObjTypeTableRow> GetAll() = 0;
    // Types with a position above 0, by position; with a range only those whose key lies in it (both ends in).
    virtual RowSet<ObjTypeTableRow>
    GetPositionedInKeyRange(const std::optional<std::pair<std::int32_t, std::int32_t>>& keyRange) = 0;
    virtual RowSet<ObjTypeTableRow> GetByTypeKey(std::int32_t typeKey) = 0;
    virtual RowSet<ObjTypeTableRow> GetByTypeKeyAndClass(std::int32_t typeKey, wchar_t classCode) = 0;
    virtual RowSet<ObjTypeTableRow> GetByDescription(const std::wstring& description) = 0;
    // By position.
    virtual RowSet<ObjTypeTableRow> GetByClass(wchar_t classCode) = 0;
    // Nothing set: no statement.
    virtual void UpdateByTypeKey(std::int32_t typeKey, const OptionalColumns& values) = 0;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/procedures/ScrHeaderTableRow.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The host script headers of qv_scr_header and their version copies in qv_scr_header_v.
class IScrHeaderTable
{
public:
    virtual ~IScrHeaderTable() = default;
    // User key 0, created now, compiled NULL, and updated NULL or, with updated set, just before the
    // creation; the script language only when given. False when the database reports nothing inserted.
    virtual bool Insert(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose,
                        const std::wstring& type, const std::wstring& author, const std::wstring& status, bool updated,
                        const std::optional<std::int32_t>& scriptLanguageKey, std::int32_t connectKey) = 0;
    virtual void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) = 0;
    virtual RowSet<ScrHeaderTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // Ignores letter case.
    virtual RowSet<ScrHeaderTableRow> GetAllOrderedByName() = 0;
    // Ignores letter case; more than one match is an error.
    virtual std::optional<ScrHeaderTableRow> GetByName(const std::wstring& name) = 0;
    // An absent script language is stored as NULL.
    virtual void SetTypeAndScriptLanguageByObjKey(std::int32_t objKey, const std::wstring& type,
                                                  const std::optional<std::int32_t>& scriptLanguageKey) = 0;
    virtual void SetUpdatedNowByObjKey(std::int32_t objKey) = 0;
    // The header only; lines and version copies stay.
    virtual void DeleteByObjKey(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao

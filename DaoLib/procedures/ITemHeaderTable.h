#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/procedures/TemHeaderTableRow.h"
#include "rdbms/ObjectTypeTables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The template headers of qv_tem_header and their version copies in qv_tem_header_v.
class ITemHeaderTable
{
public:
    // One template link that points at a template: the object that holds it, the object's type and the
    // link's indicator, checked for the object's kind.
    struct ObjectInfo
    {
        std::int32_t key = 0;
        std::int32_t objectType = 0;
        Rdbms::TemplateIndicator indicator;
    };

    virtual ~ITemHeaderTable() = default;
    // User key 0, created and updated now; the script language only when given. False when the database
    // reports that nothing was inserted.
    virtual bool Insert(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose,
                        const std::wstring& type, const std::wstring& author,
                        const std::optional<std::int32_t>& scriptLanguageKey) = 0;
    virtual RowSet<TemHeaderTableRow> GetAll() = 0;
    virtual RowSet<TemHeaderTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // Every header of the name, ignoring letter case.
    virtual RowSet<TemHeaderTableRow> GetByName(const std::wstring& name) = 0;
    // The headers the user holds for editing.
    virtual RowSet<TemHeaderTableRow> GetByUserKey(std::int32_t userKey) = 0;
    // The links of objects and source mappings that name the template with an indicator valid for them.
    virtual std::vector<ObjectInfo> GetObjectsUsingTemplate(std::int32_t templateKey) const = 0;
    virtual void SetUpdatedNowByObjKey(std::int32_t objKey) = 0;
    // The bool results are false when the database reports that nothing matched. An absent script
    // language is stored as NULL.
    virtual bool UpdateByObjKey(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose,
                                const std::wstring& type, const std::wstring& author,
                                const std::optional<std::int32_t>& scriptLanguageKey) = 0;
    virtual bool UpdateByName(const std::wstring& name, const std::wstring& purpose, const std::wstring& type,
                              const std::wstring& author, const std::optional<std::int32_t>& scriptLanguageKey) = 0;
    // The one template objKey, only while userKey holds it.
    virtual bool UpdateByUserKey(std::int32_t userKey, std::int32_t objKey, const std::wstring& name,
                                 const std::wstring& purpose, const std::wstring& type, const std::wstring& author) = 0;
    // The editing hold: taken only when it is free (NULL or 0) or already the user's, released likewise.
    virtual bool SetUserKeyByObjKey(std::int32_t objKey, std::int32_t userKey) = 0;
    virtual bool ClearUserKeyByObjKey(std::int32_t objKey, std::int32_t userKey) = 0;
    // Headers only; lines and version copies stay.
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
    virtual bool DeleteByName(const std::wstring& name) = 0;
    // The one template objKey, only while userKey holds it.
    virtual bool DeleteByUserKey(std::int32_t userKey, std::int32_t objKey) = 0;
    virtual void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao

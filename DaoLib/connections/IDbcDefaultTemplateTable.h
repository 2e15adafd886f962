#pragma once

#include "DaoLib/connections/DbcDefaultTemplateTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The default templates of connections, qv_dbc_default_template, read with the names of the connection and
// the template. Of each code (operation type, table subtype, routine type) only the first character counts,
// without regard to letter case; an empty or absent subtype or routine type matches every one.
class IDbcDefaultTemplateTable
{
public:
    virtual ~IDbcDefaultTemplateTable() = default;
    // Throws std::runtime_error, and inserts nothing, when no template has the name.
    virtual void InsertByTemplateName(std::int32_t connectKey, std::int32_t tableTypeKey,
                                      const std::optional<std::wstring>& tableSubtype, const std::wstring& templateName,
                                      const std::wstring& operationType,
                                      const std::optional<std::wstring>& routineType) = 0;
    virtual void Insert(std::int32_t connectKey, std::int32_t tableTypeKey,
                        const std::optional<std::wstring>& tableSubtype, std::int32_t templateKey,
                        const std::wstring& operationType, const std::optional<std::wstring>& routineType) = 0;
    // Nothing when no connection has the key.
    virtual void InsertIfConnectionExists(std::int32_t connectKey, std::int32_t tableTypeKey,
                                          const std::optional<std::wstring>& tableSubtype, std::int32_t templateKey,
                                          const std::wstring& operationType,
                                          const std::optional<std::wstring>& routineType) = 0;
    virtual void CopyToVersion(std::int32_t versionNo, std::int32_t connectKey) = 0;
    virtual RowSet<DbcDefaultTemplateTableRow> GetByConnectKey(std::int32_t connectKey) = 0;
    virtual RowSet<DbcDefaultTemplateTableRow> GetByTemplateKey(std::int32_t templateKey) = 0;
    virtual RowSet<DbcDefaultTemplateTableRow> GetByFullKey(std::int32_t connectKey, std::int32_t tableTypeKey,
                                                            const std::optional<std::wstring>& tableSubtype,
                                                            const std::wstring& operationType,
                                                            const std::optional<std::wstring>& routineType) = 0;
    // Rows whose connection is gone (and whose template is not).
    virtual RowSet<DbcDefaultTemplateTableRow> GetOrphansByConnection() = 0;
    // Rows whose template is gone (and whose connection is not).
    virtual RowSet<DbcDefaultTemplateTableRow> GetOrphansByTemplate() = 0;
    // The whole subtype text; an absent one throws std::bad_optional_access.
    virtual RowSet<DbcDefaultTemplateTableRow>
    GetByConnectKeyAndSubtype(std::int32_t connectKey, const std::optional<std::wstring>& tableSubtype) = 0;
    virtual void DeleteByConnectKey(std::int32_t connectKey) = 0;
    virtual void DeleteByTemplateKey(std::int32_t templateKey) = 0;
    virtual void DeleteByFullKey(std::int32_t connectKey, std::int32_t tableTypeKey,
                                 const std::optional<std::wstring>& tableSubtype, const std::wstring& operationType,
                                 const std::optional<std::wstring>& routineType) = 0;
    virtual void UpdateTemplateKey(std::int32_t connectKey, std::int32_t tableTypeKey,
                                   const std::optional<std::wstring>& tableSubtype, std::int32_t templateKey,
                                   const std::wstring& operationType,
                                   const std::optional<std::wstring>& routineType) = 0;
};
} // namespace Quorvelant::Dao

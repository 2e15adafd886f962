#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/procedures/ProHeaderTableRow.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The procedure headers of qv_pro_header and their version copies in qv_pro_header_v.
class IProHeaderTable
{
public:
    virtual ~IProHeaderTable() = default;
    // The common columns: user key 0, created now, compiled NULL, and updated NULL or, with updated set,
    // just before the creation. False when the database reports that nothing was inserted.
    virtual bool Insert(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose,
                        const std::wstring& type, const std::wstring& author, const std::wstring& status, bool updated,
                        std::int32_t connectKey) = 0;
    // Every column from its argument; an absent timestamp is stored as NULL.
    virtual void InsertWithAllColumns(
        std::int32_t objKey, const std::wstring& name, const std::wstring& purpose, const std::wstring& type,
        std::int32_t userKey, const std::optional<TIMESTAMP_STRUCT>& created,
        const std::optional<TIMESTAMP_STRUCT>& updated, const std::optional<TIMESTAMP_STRUCT>& compiled,
        const std::wstring& author, const std::wstring& status, const std::wstring& lockInd, const std::wstring& zmxInd,
        const std::wstring& doc1, const std::wstring& doc2, const std::wstring& doc3, std::int32_t checkoutBy,
        const std::optional<TIMESTAMP_STRUCT>& checkoutTill, const std::wstring& checkoutReason,
        const std::wstring& modified, const std::wstring& createdBy, const std::wstring& lastModifyBy,
        const std::wstring& modifyHistory, const std::wstring& templateType, std::int32_t templateKey,
        std::int32_t connectKey) = 0;
    virtual void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) = 0;
    virtual RowSet<ProHeaderTableRow> GetAll() = 0;
    virtual RowSet<ProHeaderTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // Ignores letter case.
    virtual RowSet<ProHeaderTableRow> GetAllOrderedByName() = 0;
    // By the first character of the type, ignoring letter case; an empty type throws std::out_of_range.
    virtual RowSet<ProHeaderTableRow> GetByType(const std::wstring& type) = 0;
    // Ignores letter case; more than one match is an error.
    virtual std::optional<ProHeaderTableRow> GetByName(const std::wstring& name) = 0;
    virtual void SetTypeByObjKey(std::int32_t objKey, const std::wstring& type) = 0;
    virtual void SetConnectKeyByObjKey(std::int32_t objKey, std::int32_t connectKey) = 0;
    // statementText, when given, receives the statement that was run.
    virtual void SetCompiledNowByObjKey(std::int32_t objKey, std::wstring* statementText) = 0;
    virtual void SetUpdatedNowByObjKey(std::int32_t objKey, std::wstring* statementText) = 0;
    // The header only; lines and version copies stay.
    virtual void DeleteByObjKey(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao

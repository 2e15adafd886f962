/*
 * Declares the base for each repository database's qv_pro_header table. Variants must give
 * GetDatabaseType, which picks the SQL dialect of each timestamp piece, and may override
 * GetWriteTable and GetFractionWidth. All the public methods are implemented here on top of those.
 * Select is a private helper that adds the FROM clause and a tail to the common column list.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/procedures/IProHeaderTable.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// qv_pro_header in the portable SQL; each repository database's variant gives the pieces in which its
// inserts and time stamps differ.
class ProHeaderTable : public IProHeaderTable, protected RepositoryTable
{
public:
    ProHeaderTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    bool Insert(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose, const std::wstring& type,
                const std::wstring& author, const std::wstring& status, bool updated, std::int32_t connectKey) override;
    void InsertWithAllColumns(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose,
                              const std::wstring& type, std::int32_t userKey,
                              const std::optional<TIMESTAMP_STRUCT>& created,
                              const std::optional<TIMESTAMP_STRUCT>& updated,
                              const std::optional<TIMESTAMP_STRUCT>& compiled, const std::wstring& author,
                              const std::wstring& status, const std::wstring& lockInd, const std::wstring& zmxInd,
                              const std::wstring& doc1, const std::wstring& doc2, const std::wstring& doc3,
                              std::int32_t checkoutBy, const std::optional<TIMESTAMP_STRUCT>& checkoutTill,
                              const std::wstring& checkoutReason, const std::wstring& modified,
                              const std::wstring& createdBy, const std::wstring& lastModifyBy,
                              const std::wstring& modifyHistory, const std::wstring& templateType,
                              std::int32_t templateKey, std::int32_t connectKey) override;
    // Reads from qv_pro_header and writes qv_pro_header_v, whatever GetWriteTable returns.
    void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) override;
    RowSet<ProHeaderTableRow> GetAll() override;
    RowSet<ProHeaderTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<ProHeaderTableRow> GetAllOrderedByName() override;
    RowSet<ProHeaderTableRow> GetByType(const std::wstring& type) override;
    std::optional<ProHeaderTableRow> GetByName(const std::wstring& name) override;
    void SetTypeByObjKey(std::int32_t objKey, const std::wstring& type) override;
    void SetConnectKeyByObjKey(std::int32_t objKey, std::int32_t connectKey) override;
    // These two setters write GetWriteTable, while SetTypeByObjKey and SetConnectKeyByObjKey write
    // qv_pro_header.
    void SetCompiledNowByObjKey(std::int32_t objKey, std::wstring* statementText) override;
    void SetUpdatedNowByObjKey(std::int32_t objKey, std::wstring* statementText) override;
    void DeleteByObjKey(std::int32_t objKey) override;

protected:
    // Pure, so the class cannot be built directly; its value drives CurrentTimestamp,
    // TimestampJustBefore, NullTimestamp and TimestampValue in the inserts and time stamp updates.
    virtual DatabaseType GetDatabaseType() const = 0;
    // The table that the inserts and the time stamps write: Teradata writes through a view of its own.
    virtual const wchar_t* GetWriteTable() const { return L"qv_pro_header"; }
    // Fraction digits of a timestamp literal.
    virtual int GetFractionWidth() const { return 3; }

private:
    // Builds SELECT with the row's columns FROM qv_pro_header and appends rest after a line break;
    // rest is copied as is, so it must be valid SQL.
    RowSet<ProHeaderTableRow> Select(const wchar_t* rest);
};
} // namespace Quorvelant::Dao

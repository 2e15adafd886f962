#pragma once

#include "DaoLib/attributes/IZulCliAuditLogTable.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <optional>

namespace Quorvelant::Dao
{
// qv_zul_api_audit_log in the portable SQL; each repository database's variant writes the two inserts, with its own key
// and timestamp forms.
class ZulCliAuditLogTable : public IZulCliAuditLogTable, protected RepositoryTable
{
public:
    ZulCliAuditLogTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ZulCliAuditLogTableRow> GetAll() override;
    RowSet<ZulCliAuditLogTableRow> GetByKey(std::int32_t key) override;
    RowSet<ZulCliAuditLogTableRow> GetByParentKey(std::int32_t parentKey) override;
    RowSet<ZulCliAuditLogTableRow> GetByName(const std::wstring& name) override;

protected:
    // The insert's one line. key: the dialect's new key for zaal_key (GetNewKeyValue); the times are
    // complete literals of the dialect.
    void RunInsert(const NewKeyValue& key, std::optional<std::int32_t> parentKey, const std::wstring& name,
                   const std::wstring& description, const std::wstring& timeStarted, const std::wstring& timeFinished,
                   std::int32_t resultCode, const std::wstring& resultMessage, std::int32_t numInserted,
                   std::int32_t numUpdated, std::int32_t numDeleted);

private:
    StatementText SelectAll() const;
};
} // namespace Quorvelant::Dao

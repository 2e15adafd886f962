/*
 * Declares the IScrHeaderTable implementation. It stays abstract until a subclass supplies
 * GetDatabaseType, and it inherits RepositoryTable protected for its statement helpers.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/procedures/IScrHeaderTable.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// qv_scr_header in the portable SQL; the variants give the repository database's current time.
class ScrHeaderTable : public IScrHeaderTable, protected RepositoryTable
{
public:
    ScrHeaderTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // An empty scriptLanguageKey leaves that column out of the insert entirely, rather than
    // writing NULL.
    bool Insert(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose, const std::wstring& type,
                const std::wstring& author, const std::wstring& status, bool updated,
                const std::optional<std::int32_t>& scriptLanguageKey, std::int32_t connectKey) override;
    void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) override;
    RowSet<ScrHeaderTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<ScrHeaderTableRow> GetAllOrderedByName() override;
    std::optional<ScrHeaderTableRow> GetByName(const std::wstring& name) override;
    void SetTypeAndScriptLanguageByObjKey(std::int32_t objKey, const std::wstring& type,
                                          const std::optional<std::int32_t>& scriptLanguageKey) override;
    void SetUpdatedNowByObjKey(std::int32_t objKey) override;
    void DeleteByObjKey(std::int32_t objKey) override;

protected:
    // Used only to choose the timestamp expressions; the table names are the same for every
    // database.
    virtual DatabaseType GetDatabaseType() const = 0;
};
} // namespace Quorvelant::Dao

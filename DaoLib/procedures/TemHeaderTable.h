/*
 * Declares the template header table that all repository databases share. Its public methods
 * implement ITemHeaderTable, while RepositoryTable is inherited protectedly so that its statement
 * helpers stay out of the public interface. GetDatabaseType is pure virtual, which makes the class
 * abstract. Each DB2, Oracle, SQL Server and Teradata subclass therefore only returns its
 * DatabaseType constant and reuses this constructor through a using-declaration.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/procedures/ITemHeaderTable.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// qv_tem_header in the portable SQL; the variants give the repository database's current time.
class TemHeaderTable : public ITemHeaderTable, protected RepositoryTable
{
public:
    TemHeaderTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    bool Insert(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose, const std::wstring& type,
                const std::wstring& author, const std::optional<std::int32_t>& scriptLanguageKey) override;
    RowSet<TemHeaderTableRow> GetAll() override;
    RowSet<TemHeaderTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<TemHeaderTableRow> GetByName(const std::wstring& name) override;
    RowSet<TemHeaderTableRow> GetByUserKey(std::int32_t userKey) override;
    std::vector<ObjectInfo> GetObjectsUsingTemplate(std::int32_t templateKey) const override;
    void SetUpdatedNowByObjKey(std::int32_t objKey) override;
    bool UpdateByObjKey(std::int32_t objKey, const std::wstring& name, const std::wstring& purpose,
                        const std::wstring& type, const std::wstring& author,
                        const std::optional<std::int32_t>& scriptLanguageKey) override;
    bool UpdateByName(const std::wstring& name, const std::wstring& purpose, const std::wstring& type,
                      const std::wstring& author, const std::optional<std::int32_t>& scriptLanguageKey) override;
    bool UpdateByUserKey(std::int32_t userKey, std::int32_t objKey, const std::wstring& name,
                         const std::wstring& purpose, const std::wstring& type, const std::wstring& author) override;
    bool SetUserKeyByObjKey(std::int32_t objKey, std::int32_t userKey) override;
    bool ClearUserKeyByObjKey(std::int32_t objKey, std::int32_t userKey) override;
    bool DeleteByObjKey(std::int32_t objKey) override;
    bool DeleteByName(const std::wstring& name) override;
    bool DeleteByUserKey(std::int32_t userKey, std::int32_t objKey) override;
    void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) override;

protected:
    // Because this is pure virtual, a TemHeaderTable cannot be constructed directly. Supporting
    // another repository database takes one more subclass that returns that database's constant.
    virtual DatabaseType GetDatabaseType() const = 0;
};
} // namespace Quorvelant::Dao

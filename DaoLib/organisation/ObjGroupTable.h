/*
 * Declares the repository access to group rows that callers reach only through IObjGroupTable,
 * since RepositoryTable is inherited privately. The class stays abstract until a subclass
 * overrides GetDatabaseType; the DB2, Oracle, SQL Server and Teradata subclasses do only that and
 * inherit this constructor, so all statement text is written in this class.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/organisation/IObjGroupTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_obj_group; the variant of each repository database gives the current time of Insert and
// UpdateByGroupKey.
class ObjGroupTable : public IObjGroupTable, private RepositoryTable
{
public:
    ObjGroupTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(std::int32_t groupKey, const std::wstring& description, bool active,
                std::int32_t createUserKey) override;
    std::vector<ObjectKeyTypeName> GetObjectsByGroupDescription(const std::wstring& description) override;
    std::vector<ObjectKeyTypeName> GetMembersByProjectKeyOrGroupKey(std::int32_t groupKey, std::int32_t projectKey,
                                                                    std::uint8_t filter) override;
    RowSet<ObjGroupTableRow> GetAll(std::optional<SortDirection> direction) override;
    RowSet<ObjGroupTableRow> GetByGroupKey(std::int32_t groupKey) override;
    RowSet<ObjGroupTableRow> GetByDescription(const std::wstring& description) override;
    void SetActiveByGroupKeys(const std::vector<ObjGroupTableRow>& rows) override;
    bool UpdateByGroupKey(std::int32_t groupKey, const std::wstring& description, const std::wstring& purpose,
                          std::int32_t modifyUserKey, bool userDocumentation, bool technicalDocumentation) override;
    void DeleteByGroupKeys(const std::vector<ObjGroupTableRow>& rows) override;

protected:
    // Pure virtual, so a plain ObjGroupTable cannot be built; each subclass returns its own
    // database constant.
    virtual DatabaseType GetDatabaseType() const = 0;

private:
    // Private, so the database subclasses can neither call nor replace it.
    StatementText SelectGroups() const;
};
} // namespace Quorvelant::Dao

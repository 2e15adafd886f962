#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/organisation/IObjProjectTable.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_obj_project in the portable SQL; each repository database's variant writes the time of its Insert.
class ObjProjectTable : public IObjProjectTable, protected RepositoryTable
{
public:
    ObjProjectTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(std::int32_t projectKey, const std::wstring& description, bool active) override = 0;
    RowSet<ObjProjectTableRow> GetAll(std::optional<int> sortDirection) override;
    RowSet<ObjProjectTableRow> GetByDescription(const std::wstring& description) override;
    RowSet<ObjProjectTableRow> GetActiveUngroupedByDescription(const std::wstring& description) override;
    void SetActiveByProjectKeys(const std::vector<ObjProjectTableRow>& rows) override;
    void DeleteByProjectKeys(const std::vector<ObjProjectTableRow>& rows) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;
    // The insert with the database's current time, now.
    void InsertAt(std::int32_t projectKey, const std::wstring& description, bool active, const wchar_t* now);
    // "SELECT ... WHERE NOT EXISTS (<a map row of the project>) AND op_active = 'Y' AND ".
    void WriteActiveUngrouped(StatementText& sql) const;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/organisation/IUserAdmTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_user_adm; the variant of each repository database writes the current time, reads the new key back and
// writes the last-login time in its own form.
class UserAdmTable : public IUserAdmTable, private RepositoryTable
{
public:
    UserAdmTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t Insert(const std::wstring& name, const std::wstring& initials, const std::wstring& version) override;
    RowSet<UserAdmTableRow> GetByUserKey(std::int32_t userKey) override;
    RowSet<UserAdmTableRow> GetByName(const std::wstring& name) override;
    std::vector<std::pair<std::int32_t, std::wstring>>
    GetByUserKeys(const std::vector<std::int32_t>& userKeys) override;
    bool UpdateByName(const std::wstring& name, const std::wstring& initials, const std::wstring& version,
                      const TIMESTAMP_STRUCT& lastLogin) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;

private:
    StatementText SelectUsers() const;
};
} // namespace Quorvelant::Dao

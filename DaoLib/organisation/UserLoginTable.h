#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/organisation/IUserLoginTable.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_user_login; the variant of each repository database inserts by its database's key rule. DB2
// repositories have none.
class UserLoginTable : public IUserLoginTable, protected RepositoryTable
{
public:
    UserLoginTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t Insert(std::int32_t userKey, const std::wstring& dbUser, const std::wstring& osUser,
                        const std::wstring& hostName, const std::wstring& macAddress) override = 0;
    RowSet<UserLoginTableRow> GetAll() override;

protected:
    // Inserts the login and reads its new key back, by the key rule of the repository's database.
    std::int32_t InsertReadingNewKey(DatabaseType repositoryType, std::int32_t userKey, const std::wstring& dbUser,
                                     const std::wstring& osUser, const std::wstring& hostName,
                                     const std::wstring& macAddress);
};
} // namespace Quorvelant::Dao

#pragma once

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
class UserLoginTable : public IUserLoginTable
{
public:
    // texts: the table prefix and the statement terminator.
    UserLoginTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t Insert(std::int32_t userKey, const std::wstring& dbUser, const std::wstring& osUser,
                        const std::wstring& hostName, const std::wstring& macAddress) override = 0;
    RowSet<UserLoginTableRow> GetAll() override;

protected:
    StatementText NewStatementText() const { return StatementText(tablePrefix, statementTerminator); }

    // Inserts the login and reads its new key back, by the key rule of the repository's database.
    std::int32_t InsertReadingNewKey(DatabaseType repositoryType, std::int32_t userKey, const std::wstring& dbUser,
                                     const std::wstring& osUser, const std::wstring& hostName,
                                     const std::wstring& macAddress);

    Rdbms::IStatement& GetStatement() const { return *statement; }

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao

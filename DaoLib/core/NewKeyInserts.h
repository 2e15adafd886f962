#pragma once

#include "DaoLib/core/StatementText.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvelant::Dao
{
// A table whose key the database assigns: its name, its key column, the Oracle sequence of the key (kept in
// the repository schema like the table) and its other columns, joined with ", ".
struct NewKeyTable
{
    const wchar_t* table;
    const wchar_t* keyColumn;
    const wchar_t* sequence;
    const wchar_t* columns;
};

// Inserts one row and returns the key the database gave it, read back by a means that sees only this insert:
// OUTPUT INSERTED on SQL Server, FINAL TABLE on DB2, RETURNING on Teradata (the PostgreSQL stand-in), the
// sequence's current value of the session on Oracle. -1 when no key comes back. values writes the values
// of the other columns, in their order, joined with ", ".
std::int32_t InsertWithNewKey(Rdbms::IStatement& statement, DatabaseType repositoryType,
                              const std::wstring& tablePrefix, const std::wstring& terminator, const NewKeyTable& table,
                              const std::function<void(StatementText&)>& values);
} // namespace Quorvelant::Dao

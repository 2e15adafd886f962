#pragma once

#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <functional>
#include <string>

namespace Quorvelant::Dao
{
// Runs work (statements and read-backs on the same statement) between the dialect's begin and commit, and
// rolls back when it throws. Only SQL Server and Teradata (and PostgreSQL read as Teradata) run several
// requests in one explicit transaction; any other type throws std::invalid_argument before anything is sent.
void RunInExplicitTransaction(Rdbms::IStatement& statement, DatabaseType repositoryType, const std::wstring& terminator,
                              const std::function<void()>& work);
} // namespace Quorvelant::Dao

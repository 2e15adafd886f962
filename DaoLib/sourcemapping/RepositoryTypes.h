#pragma once

#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// Throws std::runtime_error "Unsupported metadata repository type" unless the type is SQL Server, DB2,
// Teradata or Oracle.
void CheckRepositoryType(DatabaseType repositoryType);
} // namespace Quorvelant::Dao

/*
 * Checks a repository type against the four supported databases before any table variant is built;
 * any other type throws.
 */
#include "DaoLib/sourcemapping/RepositoryTypes.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
void CheckRepositoryType(DatabaseType repositoryType)
{
    switch (repositoryType)
    {
    case DatabaseSqlServer:
    case DatabaseDb2:
    case DatabaseTeradata:
    case DatabaseOracle: return;
    default: throw std::runtime_error("Unsupported metadata repository type");
    }
}
} // namespace Quorvelant::Dao

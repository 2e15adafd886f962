#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/ICubeDbTable.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// qv_cube_db in the portable SQL; each repository database's variant inserts by its database's key rule.
class CubeDbTable : public ICubeDbTable, protected RepositoryTable
{
public:
    CubeDbTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<CubeDbTableRow> GetByDbName(const std::wstring& name) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;

    // Inserts the cube database and reads its new key back, by the key rule of the repository's database.
    std::int32_t InsertReadingNewKey(const std::wstring& name, const std::wstring& description);
};
} // namespace Quorvelant::Dao

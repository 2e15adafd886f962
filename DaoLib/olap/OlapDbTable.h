#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/IOlapDbTable.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// qv_olap_db in the portable SQL; each repository database's variant inserts by its database's key rule,
// and writes its name comparison.
class OlapDbTable : public IOlapDbTable, protected RepositoryTable
{
public:
    OlapDbTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<OlapDbTableRow> GetByDbKey(std::int32_t dbKey) override;
    RowSet<OlapDbTableRow> GetByDbName(const std::wstring& name) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;
    // How the name column is upper-cased on the repository database.
    virtual const wchar_t* GetNameComparison() const { return L"WHERE UPPER(odb_db_name) = UPPER("; }

    // Inserts the database and reads its new key back, by the key rule of the repository's database.
    std::int32_t InsertReadingNewKey(const std::wstring& name, const std::wstring& description);
};
} // namespace Quorvelant::Dao

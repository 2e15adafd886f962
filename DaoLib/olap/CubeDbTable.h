#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/ICubeDbTable.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// qv_cube_db in the portable SQL; each repository database's variant writes the insert that gives the new key
// back.
class CubeDbTable : public ICubeDbTable, protected RepositoryTable
{
public:
    // texts: the table prefix and the statement terminator.
    CubeDbTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<CubeDbTableRow> GetByDbName(const std::wstring& name) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;

    // "INSERT INTO qv_cube_db (" + [cdb_db_key, ] + the other columns + ")" + between + " VALUES (" + [newKey, ]
    // + their values + ")"; newKey null leaves the key to the database's identity.
    void WriteInsert(StatementText& sql, const wchar_t* newKey, const wchar_t* between, const std::wstring& name,
                     const std::wstring& description) const;
};
} // namespace Quorvelant::Dao

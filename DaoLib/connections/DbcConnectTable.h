/*
 * Declares the data access class for qv_dbc_connect. It implements IDbcConnectTable and inherits
 * RepositoryTable privately, so callers can reach it only through the interface. Lookups return
 * RowSet<DbcConnectTableRow>. Writes take an OptionalColumns value, and GetOptionalColumnEntries
 * gives the order in which its columns are listed. SelectAll is the one private helper; it gives
 * lookups the SELECT-from-table start that their WHERE clauses are added to.
 */
#pragma once

#include "DaoLib/connections/IDbcConnectTable.h"
#include "DaoLib/core/OptionalColumns.h"
#include "DaoLib/core/RepositoryTable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvelant::Dao
{
// qv_dbc_connect; one text serves every repository database.
class DbcConnectTable : public IDbcConnectTable, private RepositoryTable
{
public:
    // The context and statement are moved into RepositoryTable, as in the other tables of this
    // module.
    DbcConnectTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // The optional columns in the order every column list writes them.
    static const std::vector<OptionalColumnEntry<OptionalColumns>>& GetOptionalColumnEntries();

    // objKey and name are always given; the rest of the row comes from columns, written in the
    // order of GetOptionalColumnEntries.
    void Insert(std::int32_t objKey, const std::wstring& name, const OptionalColumns& columns) override;
    RowSet<DbcConnectTableRow> GetAll() override;
    RowSet<DbcConnectTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<DbcConnectTableRow> GetByName(const std::wstring& name) override;
    RowSet<DbcConnectTableRow> GetByTypes(const std::set<std::wstring>& types) override;
    RowSet<DbcConnectTableRow> GetByWizardSetKey(std::int32_t wizardSetKey) override;
    RowSet<DbcConnectTableRow> GetByNameTypeAndDbType(const std::wstring& name, std::int32_t dbType) override;
    RowSet<DbcConnectTableRow> GetByTypesOrderedByName(const std::vector<std::wstring>& types) override;
    std::int32_t CountByWizardSetKey(std::int32_t wizardSetKey) override;
    RowSet<DbcConnectTableRow> GetDataWarehouseConnections() override;
    // Takes the same OptionalColumns value as Insert, so a new optional column has to be handled
    // in both.
    void UpdateByObjKey(std::int32_t objKey, const OptionalColumns& columns) override;
    void Rename(const std::wstring& oldName, const std::wstring& newName) override;
    void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) override;
    bool ClearWizardSetKey(std::int32_t wizardSetKey) override;
    void DeleteByObjKey(std::int32_t objKey) override;

private:
    // "SELECT {cols} FROM {prefix}qv_dbc_connect"
    StatementText SelectAll() const;
};
} // namespace Quorvelant::Dao

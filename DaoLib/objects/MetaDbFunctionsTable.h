#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/IMetaDbFunctionsTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_meta_db_functions in the portable SQL; the variant of each repository database names its database,
// whose insert and timestamp literal differ.
class MetaDbFunctionsTable : public IMetaDbFunctionsTable, protected RepositoryTable
{
public:
    MetaDbFunctionsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t Insert(const MetaDbFunction& function) override;
    RowSet<MetaDbFunctionsSetName> GetSetNames() override;
    RowSet<MetaDbFunctionsDatabaseName> GetDatabaseNames() override;
    RowSet<MetaDbFunctionsTableRow> GetByFuncKey(std::int32_t funcKey) override;
    RowSet<MetaDbFunctionsTableRow> GetBySetName(const std::wstring& setName) override;
    RowSet<MetaDbFunctionsTableRow> GetByDbSetGroupAndName(const std::wstring& name, const std::wstring& group,
                                                           const std::wstring& setName,
                                                           const std::wstring& dbName) override;
    bool UpdateByFuncKey(std::int32_t funcKey, const MetaDbFunction& function) override;
    bool RenameSet(const std::wstring& oldName, const std::wstring& newName) override;
    bool DeleteBySetName(const std::wstring& setName) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;

private:
    // The change time as this database writes a timestamp literal.
    void WriteTimestamp(StatementText& sql, const TIMESTAMP_STRUCT& updated) const;
    StatementText SelectAll() const;
};
} // namespace Quorvelant::Dao

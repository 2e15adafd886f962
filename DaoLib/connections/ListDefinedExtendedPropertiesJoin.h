#pragma once

#include "DaoLib/connections/IListDefinedExtendedPropertiesJoin.h"
#include "DaoLib/core/RepositoryTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// Listings of stored extended-property values; the repository's type stands for a connection's database
// type where the connection names none.
class ListDefinedExtendedPropertiesJoin : public IListDefinedExtendedPropertiesJoin, private RepositoryTable
{
public:
    ListDefinedExtendedPropertiesJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ListDefinedExtendedPropertiesJoinRow> ListAll() override;
    RowSet<ListDefinedExtendedPropertiesJoinRow> ListForObject(std::int32_t objKey) override;
    RowSet<ListDefinedExtendedPropertiesJoinRow> ListObjectNames() override;
    std::int32_t CountValuesInScopes(std::int32_t defKey, const std::vector<ExtPropScope>& scopes) override;

private:
    // The FROM text every listing shares.
    void WriteFrom(StatementText& sql) const;
    // "(SELECT dc_obj_key, dc_type, <database type> db_type FROM qv_dbc_connect ) connection"
    void WriteConnections(StatementText& sql) const;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IDataTypeMappingByConnectionJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_dbc_connect with qv_meta_wizard_set, the same text on every repository database.
class DataTypeMappingByConnectionJoin : public IDataTypeMappingByConnectionJoin, private RepositoryTable
{
public:
    DataTypeMappingByConnectionJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t GetByConnectionKey(std::int32_t connectKey) override;
};
} // namespace Quorvelant::Dao

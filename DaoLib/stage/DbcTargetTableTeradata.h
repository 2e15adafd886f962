#pragma once

#include "DaoLib/stage/DbcTargetTable.h"

namespace Quorvelant::Dao
{
// qv_dbc_target on a Teradata repository.
class DbcTargetTableTeradata : public DbcTargetTable
{
public:
    using DbcTargetTable::DbcTargetTable;

    std::int32_t Insert(std::int32_t connectKey, const std::wstring& name, const OptionalColumns& columns) override;
};
} // namespace Quorvelant::Dao

/*
 * Gives qv_cube_db the Oracle timestamp and key rule by returning DatabaseOracle.
 */
#pragma once

#include "DaoLib/olap/CubeDbTable.h"

namespace Quorvelant::Dao
{
// qv_cube_db on a Oracle repository.
class CubeDbTableOracle : public CubeDbTable
{
public:
    using CubeDbTable::CubeDbTable;

    std::int32_t Insert(const std::wstring& name, const std::wstring& description) override;

protected:
    // InsertReadingNewKey reads this to choose both.
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
};
} // namespace Quorvelant::Dao

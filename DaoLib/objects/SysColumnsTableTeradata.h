#pragma once

#include "DaoLib/objects/SysColumnsTable.h"

namespace Quorvelant::Dao
{
// The catalogue of a Teradata repository: DBC.ColumnsV, names compared as given.
class SysColumnsTableTeradata : public SysColumnsTable
{
public:
    using SysColumnsTable::SysColumnsTable;

    std::vector<std::wstring> GetByTableNameAndDatabaseName(const std::wstring& tableName,
                                                            const std::wstring& databaseName) override;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/objects/SysColumnsTable.h"

namespace Quorvelant::Dao
{
// The catalogue of an Oracle repository: all_tab_columns, names compared in upper case.
class SysColumnsTableOracle : public SysColumnsTable
{
public:
    using SysColumnsTable::SysColumnsTable;

    std::vector<std::wstring> GetByTableNameAndDatabaseName(const std::wstring& tableName,
                                                            const std::wstring& databaseName) override;
};
} // namespace Quorvelant::Dao

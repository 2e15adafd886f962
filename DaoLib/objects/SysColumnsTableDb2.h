#pragma once

#include "DaoLib/objects/SysColumnsTable.h"

namespace Quorvelant::Dao
{
// The catalogue of a DB2 repository: SYSCAT.Columns, names compared in upper case.
class SysColumnsTableDb2 : public SysColumnsTable
{
public:
    using SysColumnsTable::SysColumnsTable;

    std::vector<std::wstring> GetByTableNameAndDatabaseName(const std::wstring& tableName,
                                                            const std::wstring& databaseName) override;
};
} // namespace Quorvelant::Dao

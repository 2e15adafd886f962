/*
 * SQL Server variant of the source-mapping column table, giving the dialect tag and SQL Server's
 * forms of the marker search and length function.
 */
#pragma once

#include "DaoLib/sourcemapping/SourceMappingColTable.h"

namespace Quorvelant::Dao
{
// Source-mapping columns on a SQL Server repository.
class SourceMappingColTableSqlServer : public SourceMappingColTable
{
public:
    using SourceMappingColTable::SourceMappingColTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
    std::wstring MarkerPosition(const std::wstring& expression) const override
    {
        // CHARINDEX takes the marker first and the searched text second.
        return L"CHARINDEX('MANUAL_JOIN;', " + expression + L")";
    }
    const wchar_t* LengthFunction() const override { return L"LEN"; }
};
} // namespace Quorvelant::Dao

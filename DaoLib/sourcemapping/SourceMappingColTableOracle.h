/*
 * Oracle variant of the source-mapping column table, giving the dialect tag and Oracle's forms of
 * the marker search and length function.
 */
#pragma once

#include "DaoLib/sourcemapping/SourceMappingColTable.h"

namespace Quorvelant::Dao
{
// Source-mapping columns on an Oracle repository.
class SourceMappingColTableOracle : public SourceMappingColTable
{
public:
    using SourceMappingColTable::SourceMappingColTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
    std::wstring MarkerPosition(const std::wstring& expression) const override
    {
        // INSTR takes the searched text first and the marker second.
        return L"INSTR(" + expression + L", 'MANUAL_JOIN;')";
    }
    const wchar_t* LengthFunction() const override { return L"LENGTH"; }
};
} // namespace Quorvelant::Dao

/*
 * Teradata variant of the source-mapping column table, giving the dialect tag and Teradata's forms
 * of the marker search and length function.
 */
#pragma once

#include "DaoLib/sourcemapping/SourceMappingColTable.h"

namespace Quorvelant::Dao
{
// Source-mapping columns on a Teradata repository.
class SourceMappingColTableTeradata : public SourceMappingColTable
{
public:
    using SourceMappingColTable::SourceMappingColTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
    std::wstring MarkerPosition(const std::wstring& expression) const override
    {
        // POSITION names the marker before IN and the searched text after it.
        return L"POSITION('MANUAL_JOIN;' IN " + expression + L")";
    }
    const wchar_t* LengthFunction() const override { return L"CHARACTER_LENGTH"; }
};
} // namespace Quorvelant::Dao

/*
 * Db2 variant of SourceMappingColTable: it finds the marker with LOCATE, which gives 0 when
 * absent, and measures text with LENGTH; every statement comes from the base class.
 */
#pragma once

#include "DaoLib/sourcemapping/SourceMappingColTable.h"

namespace Quorvelant::Dao
{
// Source-mapping columns on a Db2 repository.
class SourceMappingColTableDb2 : public SourceMappingColTable
{
public:
    using SourceMappingColTable::SourceMappingColTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
    std::wstring MarkerPosition(const std::wstring& expression) const override
    {
        return L"LOCATE('MANUAL_JOIN;', " + expression + L")";
    }
    const wchar_t* LengthFunction() const override { return L"LENGTH"; }
};
} // namespace Quorvelant::Dao

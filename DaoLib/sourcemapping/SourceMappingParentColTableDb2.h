/*
 * Db2 variant of the parent column table; only the position search differs from the portable SQL.
 */
#pragma once

#include "DaoLib/sourcemapping/SourceMappingParentColTable.h"

namespace Quorvelant::Dao
{
// Parent columns on a Db2 repository.
class SourceMappingParentColTableDb2 : public SourceMappingParentColTable
{
public:
    using SourceMappingParentColTable::SourceMappingParentColTable;

protected:
    std::wstring Position(const std::wstring& needle, const std::wstring& text) const override
    {
        // LOCATE takes the needle first and the searched text second.
        return L"LOCATE(" + needle + L", " + text + L")";
    }
};
} // namespace Quorvelant::Dao

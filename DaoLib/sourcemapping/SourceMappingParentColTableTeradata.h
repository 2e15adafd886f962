/*
 * Teradata variant of the parent column table; only the position search differs from the portable
 * SQL.
 */
#pragma once

#include "DaoLib/sourcemapping/SourceMappingParentColTable.h"

namespace Quorvelant::Dao
{
// Parent columns on a Teradata repository.
class SourceMappingParentColTableTeradata : public SourceMappingParentColTable
{
public:
    using SourceMappingParentColTable::SourceMappingParentColTable;

protected:
    std::wstring Position(const std::wstring& needle, const std::wstring& text) const override
    {
        // POSITION names the needle before IN and the searched text after it.
        return L"POSITION(" + needle + L" IN " + text + L")";
    }
};
} // namespace Quorvelant::Dao

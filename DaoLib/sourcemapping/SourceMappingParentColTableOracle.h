/*
 * Oracle variant of the parent column table; only the position search differs from the portable
 * SQL.
 */
#pragma once

#include "DaoLib/sourcemapping/SourceMappingParentColTable.h"

namespace Quorvelant::Dao
{
// Parent columns on an Oracle repository.
class SourceMappingParentColTableOracle : public SourceMappingParentColTable
{
public:
    using SourceMappingParentColTable::SourceMappingParentColTable;

protected:
    std::wstring Position(const std::wstring& needle, const std::wstring& text) const override
    {
        // INSTR takes the searched text first and the needle second.
        return L"INSTR(" + text + L", " + needle + L")";
    }
};
} // namespace Quorvelant::Dao

/*
 * SQL Server variant of the parent column table, which also replaces || with CONCAT and gives
 * SUBSTRING its lengths.
 */
#pragma once

#include "DaoLib/sourcemapping/SourceMappingParentColTable.h"

namespace Quorvelant::Dao
{
// Parent columns on a SQL Server repository.
class SourceMappingParentColTableSqlServer : public SourceMappingParentColTable
{
public:
    using SourceMappingParentColTable::SourceMappingParentColTable;

protected:
    std::wstring Position(const std::wstring& needle, const std::wstring& text) const override
    {
        // CHARINDEX takes the needle first and the searched text second.
        return L"CHARINDEX(" + needle + L", " + text + L")";
    }
    std::wstring WithoutMarkerAt(const std::wstring& text, const std::wstring& position) const override
    {
        // SQL Server's SUBSTRING needs a length, so the whole text's length is passed, which
        // always reaches the end of the remainder.
        return L"CONCAT(SUBSTRING(" + text + L", 1, " + position + L" - 1), SUBSTRING(" + text + L", " + position
               + L" + 12, LEN(CAST(" + text + L" AS VARCHAR(MAX)))))";
    }
    std::wstring Concatenation(const std::wstring& first, const std::wstring& second) const override
    {
        // SQL Server's CONCAT treats a NULL argument as empty text.
        return L"CONCAT(" + first + L", " + second + L")";
    }
};
} // namespace Quorvelant::Dao

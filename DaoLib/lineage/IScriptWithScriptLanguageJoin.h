#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/ScriptWithScriptLanguageJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// Script headers with their script language.
class IScriptWithScriptLanguageJoin
{
public:
    virtual ~IScriptWithScriptLanguageJoin() = default;
    virtual RowSet<ScriptWithScriptLanguageJoinRow> GetAll() = 0;
    // Ignores letter case.
    virtual RowSet<ScriptWithScriptLanguageJoinRow> GetByScriptName(const std::wstring& scriptName) = 0;
};
} // namespace Quorvelant::Dao

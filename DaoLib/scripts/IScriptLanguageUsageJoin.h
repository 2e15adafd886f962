#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scripts/ScriptLanguageUsageJoinRow.h"

namespace Quorvelant::Dao
{
// Every script language with the templates and host scripts that use it.
class IScriptLanguageUsageJoin
{
public:
    virtual ~IScriptLanguageUsageJoin() = default;
    // In language key order; a language without users has one row.
    virtual RowSet<ScriptLanguageUsageJoinRow> GetAll() = 0;
};
} // namespace Quorvelant::Dao

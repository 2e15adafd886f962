/*
 * Declares the script-and-language reader; RepositoryTable is a private base, so its statement
 * helpers stay hidden behind the interface.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IScriptWithScriptLanguageJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_scr_header with qv_script_language, the same text on every repository database.
class ScriptWithScriptLanguageJoin : public IScriptWithScriptLanguageJoin, private RepositoryTable
{
public:
    ScriptWithScriptLanguageJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ScriptWithScriptLanguageJoinRow> GetAll() override;
    // scriptName is compared with sh_name ignoring case; GetAll applies no filter.
    RowSet<ScriptWithScriptLanguageJoinRow> GetByScriptName(const std::wstring& scriptName) override;
};
} // namespace Quorvelant::Dao

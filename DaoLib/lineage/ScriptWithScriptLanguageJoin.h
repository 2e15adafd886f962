#pragma once

#include "DaoLib/lineage/IScriptWithScriptLanguageJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_scr_header with qv_script_language, the same text on every repository database.
class ScriptWithScriptLanguageJoin : public IScriptWithScriptLanguageJoin
{
public:
    // texts: the table prefix and the statement terminator.
    ScriptWithScriptLanguageJoin(std::pair<std::wstring, std::wstring> texts,
                                 std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ScriptWithScriptLanguageJoinRow> GetAll() override;
    RowSet<ScriptWithScriptLanguageJoinRow> GetByScriptName(const std::wstring& scriptName) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao

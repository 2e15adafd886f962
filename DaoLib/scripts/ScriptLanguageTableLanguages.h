#pragma once

#include "DaoLib/scripts/IScriptLanguageTable.h"
#include "scripts/IScriptLanguages.h"

#include <memory>

namespace Quorvelant::Dao
{
// The host-script writer's user-defined languages, read from the script-language table.
class ScriptLanguageTableLanguages : public IScriptLanguages
{
public:
    explicit ScriptLanguageTableLanguages(std::shared_ptr<IScriptLanguageTable> table) : table(std::move(table)) {}

    // An extension that is not empty must be letters, digits and underscores (it becomes part of a file
    // name): std::invalid_argument otherwise.
    std::optional<ScriptLanguage> GetByKey(int32_t key) override;

private:
    std::shared_ptr<IScriptLanguageTable> table;
};
} // namespace Quorvelant::Dao

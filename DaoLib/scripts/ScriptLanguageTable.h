#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/scripts/IScriptLanguageTable.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_script_language in the portable SQL; the variant of each repository database writes its Insert.
class ScriptLanguageTable : public IScriptLanguageTable, protected RepositoryTable
{
public:
    ScriptLanguageTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ScriptLanguageTableRow> GetAll() override;
    std::optional<ScriptLanguageTableRow> GetByKey(std::int32_t key) override;
    std::optional<ScriptLanguageTableRow> GetByName(const std::wstring& name) override;
    void Insert(const std::wstring& name, const std::wstring& description, const std::wstring& fileExtension,
                const std::wstring& command) override = 0;
    void UpdateByKey(std::int32_t key, const std::wstring& name, const std::wstring& description,
                     const std::wstring& fileExtension, const std::wstring& command) override;
    void DeleteByKey(std::int32_t key) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;

    // The four values of an insert, each a literal, separated by ",\n"; the extension is checked first.
    static void WriteValues(StatementText& sql, const std::wstring& name, const std::wstring& description,
                            const std::wstring& fileExtension, const std::wstring& command);

    // The insert of the variants whose database assigns the key itself (an identity column).
    void InsertWithIdentityKey(const std::wstring& name, const std::wstring& description,
                               const std::wstring& fileExtension, const std::wstring& command);
};
} // namespace Quorvelant::Dao

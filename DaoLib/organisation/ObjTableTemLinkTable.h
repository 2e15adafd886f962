#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/organisation/IObjTemLinkTable.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The template links of table objects: twelve slots of (kind code, template key) in the object's
// qv_table_attributes row of kind 'L'. The same statements on every repository database.
class ObjTableTemLinkTable : public IObjTemLinkTable, private RepositoryTable
{
public:
    ObjTableTemLinkTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::optional<std::int32_t> GetUpdateTemplateLink(std::int32_t key) override;
    std::optional<std::int32_t> GetCustomTemplateLink(std::int32_t key) override;
    std::optional<std::int32_t> GetLoadScriptTemplateLink(std::int32_t key) override;
    void SetUpdateTemplateLink(std::int32_t key, const std::optional<std::int32_t>& templateKey) override;
    void SetCustomTemplateLink(std::int32_t key, const std::optional<std::int32_t>& templateKey) override;
    void SetLoadScriptTemplateLink(std::int32_t key, const std::optional<std::int32_t>& templateKey) override;

    // code: "1" update, "2" custom, "4" load script.
    std::optional<std::int32_t> GetTemplateLink(std::int32_t key, const wchar_t* code);
    // Removes every link of the code and, with a template key, stores it in the first free slot, in one
    // transaction; throws std::runtime_error, writing nothing, when no slot would be free.
    void SetTemplateLink(std::int32_t key, const wchar_t* code, const std::optional<std::int32_t>& templateKey);

private:
    std::wstring ClearTemplateLinkText(std::int32_t key, const wchar_t* code) const;
    std::wstring AddTemplateLinkText(std::int32_t key, const wchar_t* code, std::int32_t templateKey) const;
    void CheckFreeSlot(std::int32_t key, const wchar_t* code, std::int32_t templateKey);
};
} // namespace Quorvelant::Dao

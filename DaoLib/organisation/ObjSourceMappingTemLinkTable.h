#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/organisation/IObjTemLinkTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The update and custom template links of source mappings, two columns of qv_source_mapping_att; source
// mappings have no load-script link. The same statements on every repository database.
class ObjSourceMappingTemLinkTable : public IObjTemLinkTable, private RepositoryTable
{
public:
    ObjSourceMappingTemLinkTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::optional<std::int32_t> GetUpdateTemplateLink(std::int32_t key) override;
    std::optional<std::int32_t> GetCustomTemplateLink(std::int32_t key) override;
    // Both throw std::runtime_error and run nothing.
    std::optional<std::int32_t> GetLoadScriptTemplateLink(std::int32_t key) override;
    void SetUpdateTemplateLink(std::int32_t key, const std::optional<std::int32_t>& templateKey) override;
    void SetCustomTemplateLink(std::int32_t key, const std::optional<std::int32_t>& templateKey) override;
    void SetLoadScriptTemplateLink(std::int32_t key, const std::optional<std::int32_t>& templateKey) override;

    // word: "update" or "custom", which names the column.
    std::optional<std::int32_t> GetTemplateLink(std::int32_t key, const wchar_t* word);
    // Inserts the attribute row when the source mapping has none, also for an absent template key.
    void SetTemplateLink(std::int32_t key, const wchar_t* word, const std::optional<std::int32_t>& templateKey);
};
} // namespace Quorvelant::Dao

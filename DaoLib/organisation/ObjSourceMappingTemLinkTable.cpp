/*
 * Reads and writes the update and custom template keys of a source mapping, held in the
 * sma_update_template_key and sma_custom_template_key columns of qv_source_mapping_att; both
 * load-script methods always throw std::runtime_error. A read selects the one column by mapping
 * key and returns ReadOptionalNumber's result. A write runs one MERGE that updates the mapping's
 * attribute row when it exists and inserts one otherwise, writing NULL when no template key is
 * given.
 */
#include "DaoLib/organisation/ObjSourceMappingTemLinkTable.h"

#include "DaoLib/core/ReadColumns.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// Marked noreturn so the load-script getter can end without returning a value.
[[noreturn]] void NoLoadScriptLinks()
{
    throw std::runtime_error("Load-script template links are not present in source mappings.");
}
} // namespace

ObjSourceMappingTemLinkTable::ObjSourceMappingTemLinkTable(RepositoryContext context,
                                                           std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjSourceMappingTemLinkTable")
{
}

std::optional<std::int32_t> ObjSourceMappingTemLinkTable::GetUpdateTemplateLink(std::int32_t key)
{
    return GetTemplateLink(key, L"update");
}

std::optional<std::int32_t> ObjSourceMappingTemLinkTable::GetCustomTemplateLink(std::int32_t key)
{
    return GetTemplateLink(key, L"custom");
}

std::optional<std::int32_t> ObjSourceMappingTemLinkTable::GetLoadScriptTemplateLink(std::int32_t)
{
    NoLoadScriptLinks();
}

void ObjSourceMappingTemLinkTable::SetUpdateTemplateLink(std::int32_t key,
                                                         const std::optional<std::int32_t>& templateKey)
{
    SetTemplateLink(key, L"update", templateKey);
}

void ObjSourceMappingTemLinkTable::SetCustomTemplateLink(std::int32_t key,
                                                         const std::optional<std::int32_t>& templateKey)
{
    SetTemplateLink(key, L"custom", templateKey);
}

void ObjSourceMappingTemLinkTable::SetLoadScriptTemplateLink(std::int32_t, const std::optional<std::int32_t>&)
{
    NoLoadScriptLinks();
}

std::optional<std::int32_t> ObjSourceMappingTemLinkTable::GetTemplateLink(std::int32_t key, const wchar_t* word)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // word is spliced into the column name: "update" selects sma_update_template_key, "custom"
    // sma_custom_template_key.
    sql << L"SELECT sma_" << word << L"_template_key FROM " << Table{L"qv_source_mapping_att"}
        << L" WHERE sma_source_mapping_key = " << key;
    return ReadOptionalNumber(GetStatement(), sql.Finish());
}

void ObjSourceMappingTemLinkTable::SetTemplateLink(std::int32_t key, const wchar_t* word,
                                                   const std::optional<std::int32_t>& templateKey)
{
    // Writes the key as a number or NULL; called twice so the UPDATE and INSERT branches write the
    // same value.
    const auto writeValue = [&](StatementText& sql) {
        if (templateKey)
            sql << *templateKey;
        else
            sql << L"NULL";
    };
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The source joins the mapping to its attribute row, so it has a row only if the key exists in
    // qv_source_mapping_tab; with no such mapping nothing is updated or inserted. A missing
    // attribute row leaves sma_source_mapping_key NULL, which fails the ON test and takes the
    // INSERT branch.
    sql << L"MERGE INTO " << Table{L"qv_source_mapping_att"} << L" tgt USING (SELECT * FROM "
        << Table{L"qv_source_mapping_tab"} << L" LEFT JOIN " << Table{L"qv_source_mapping_att"}
        << L" ON smt_source_mapping_key = sma_source_mapping_key WHERE smt_source_mapping_key = " << key
        << L") src ON (tgt.sma_source_mapping_key = smt_source_mapping_key AND src.sma_source_mapping_key IS NOT "
           L"NULL) WHEN MATCHED THEN UPDATE SET sma_"
        << word << L"_template_key = ";
    writeValue(sql);
    sql << L" WHEN NOT MATCHED THEN INSERT (sma_source_mapping_key, sma_" << word
        << L"_template_key) VALUES (smt_source_mapping_key, ";
    writeValue(sql);
    sql << L")";
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

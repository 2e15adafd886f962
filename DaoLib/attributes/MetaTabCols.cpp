#include "DaoLib/attributes/MetaTabCols.h"

#include "rdbms/ObjectTypeTables.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
MetaTabCols::MetaTabCols(Rdbms::IMetadataRepository* repositoryIn, std::shared_ptr<Rdbms::IStatement> statementIn)
    : repository(repositoryIn), statement(std::move(statementIn))
{
    if (!repository || !statement)
        throw std::invalid_argument("MetaTabCols needs a repository and a statement");
    const wchar_t* separator = L"";
    for (const auto& entry : MetaColTableObjectTypes)
    {
        tableList += separator + (L"'" + entry.first + L"'");
        separator = L",";
    }
}

std::wstring MetaTabCols::GetSchemaName(bool upperCase) const
{
    std::wstring schema = repository->GetSchema();
    if (schema.empty())
        throw std::invalid_argument("The repository has no schema, and the catalogue query needs one");
    schema.pop_back();
    return upperCase ? UpperCase(schema) : schema;
}

std::wstring MetaTabCols::GetColumnTableName(int objectType)
{
    return UpperCase(Rdbms::GetMetaColTableNameAndColumnPrefix(objectType).first);
}

std::wstring MetaTabCols::UpperCase(std::wstring text)
{
    for (wchar_t& unit : text)
    {
        if (unit >= L'a' && unit <= L'z')
            unit = static_cast<wchar_t>(unit - L'a' + L'A');
    }
    return text;
}
} // namespace Quorvelant::Dao

#include "DaoLib/attributes/MetaTabCols.h"

#include "rdbms/ObjectTypeTables.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
MetaTabCols::MetaTabCols(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable({L"", context.statementTerminator, context.databaseType}, std::move(statement), "MetaTabCols"),
      schema(std::move(context.tablePrefix))
{
    const wchar_t* separator = L"";
    for (const auto& entry : MetaColTableObjectTypes)
    {
        tableList += separator + (L"'" + entry.first + L"'");
        separator = L",";
    }
}

std::wstring MetaTabCols::GetSchemaName(bool upperCasePlain) const
{
    std::wstring prefix = schema;
    if (prefix.empty())
        return prefix;
    prefix.pop_back();
    if (prefix.size() >= 2 && (prefix.back() == L']' || prefix.back() == L'"'))
    {
        const wchar_t opening = prefix.back() == L']' ? L'[' : L'"';
        const size_t start = prefix.rfind(opening, prefix.size() - 2);
        if (start != std::wstring::npos)
            return prefix.substr(start + 1, prefix.size() - start - 2);
    }
    const size_t dot = prefix.rfind(L'.');
    std::wstring name = dot == std::wstring::npos ? prefix : prefix.substr(dot + 1);
    return upperCasePlain ? UpperCase(name) : name;
}

std::wstring MetaTabCols::GetRequiredSchemaName(bool upperCasePlain) const
{
    if (schema.empty())
        throw std::invalid_argument("The repository has no schema, and the catalogue query needs one");
    return GetSchemaName(upperCasePlain);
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

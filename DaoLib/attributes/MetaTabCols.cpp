/*
 * Holds the catalogue logic shared by every database variant. The constructor splits the
 * repository's table prefix into its schema and any database named before it, and builds the
 * quoted table list once. The getters then give each variant the schema in the catalogue's
 * spelling, the column table of an object type, and ASCII upper-casing for matching.
 */
#include "DaoLib/attributes/MetaTabCols.h"

#include "DaoLib/core/SqlLiterals.h"
#include "rdbms/ObjectTypeTables.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// Where the last name of a prefix (without its final dot) starts: at its bracket or quote when it is delimited.
size_t StartOfLastName(const std::wstring& names)
{
    // A delimited last name may hold dots, so its opening mark is searched for before the closing
    // one. For example, "db.[a.b]" has its ']' at index 7, the search finds '[' at 3, and 3 is
    // returned.
    if (names.size() >= 2 && (names.back() == L']' || names.back() == L'"'))
    {
        const size_t start = names.rfind(names.back() == L']' ? L'[' : L'"', names.size() - 2);
        if (start != std::wstring::npos)
            return start;
    }
    // For a plain name the result is the position after the last dot, or 0 when there is none;
    // "db.dbo" gives 3.
    const size_t dot = names.rfind(L'.');
    return dot == std::wstring::npos ? 0 : dot + 1;
}
} // namespace

MetaTabCols::MetaTabCols(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable({L"", context.statementTerminator, context.databaseType}, std::move(statement), "MetaTabCols"),
      schema(std::move(context.tablePrefix))
{
    if (!schema.empty())
    {
        // Drops the prefix's trailing dot. For "db.dbo." the names are "db.dbo", the last name
        // starts at 3, and "db." is left as the database.
        const std::wstring names = schema.substr(0, schema.size() - 1);
        const std::wstring before = names.substr(0, StartOfLastName(names));
        // A prefix that names only a schema leaves before empty, so database stays empty.
        if (!before.empty() && before.back() == L'.')
            database = before;
    }
    // Written bare before the catalogue's name, so it must be names as every table prefix is.
    CheckTablePrefix(database);
    const wchar_t* separator = L"";
    for (const auto& entry : MetaColTableObjectTypes)
    {
        tableList += separator + (L"'" + entry.first + L"'");
        separator = L",";
    }
}

std::wstring MetaTabCols::GetSchemaName(bool upperCasePlain) const
{
    if (schema.empty())
        return schema;
    const std::wstring names = schema.substr(0, schema.size() - 1);
    std::wstring name = names.substr(StartOfLastName(names));
    // Delimiters are stripped and case is kept: "[My Schema]" yields My Schema.
    if (name.size() >= 2
        && ((name.front() == L'[' && name.back() == L']') || (name.front() == L'"' && name.back() == L'"')))
        return name.substr(1, name.size() - 2);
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
        // Only ASCII letters change; any other character keeps its case.
        if (unit >= L'a' && unit <= L'z')
            unit = static_cast<wchar_t>(unit - L'a' + L'A');
    }
    return text;
}
} // namespace Quorvelant::Dao

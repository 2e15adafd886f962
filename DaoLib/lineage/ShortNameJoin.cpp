/*
 * Finds objects of one kind whose short name matches ignoring case, optionally leaving out one
 * table name. The kind is given as a header table and column prefix, which go into the SQL text
 * unquoted, so FindKind accepts only pairs produced by the object-type tables.
 */
#include "DaoLib/lineage/ShortNameJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"
#include "platform/TextConversion.h"
#include "rdbms/ObjectTypeTables.h"

#include <stdexcept>
#include <vector>

namespace Quorvelant::Dao
{
ShortNameJoin::ShortNameJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ShortNameJoin")
{
}

namespace
{
// The header tables and column prefixes of the object types, the only ones written into the statement.
const std::pair<std::wstring, std::wstring>& FindKind(const std::wstring& headerTable, const std::wstring& columnPrefix)
{
    // Built once, on the first call, from the listed object types; C++ runs a function-local
    // static's initialisation only once, even with concurrent callers.
    static const std::vector<std::pair<std::wstring, std::wstring>> Kinds = [] {
        std::vector<std::pair<std::wstring, std::wstring>> all;
        for (const int type : {2, 5, 6, 7, 8, 9, 12, 13, 18, 20, 21, 22, 26, 27, 28, 29, 30, 31, 32, 69})
            all.push_back(Rdbms::GetMetaTabTableNameAndColumnPrefix(type));
        return all;
    }();
    // Both table and prefix must equal a known pair exactly, letter case included.
    for (const auto& kind : Kinds)
        if (kind.first == headerTable && kind.second == columnPrefix)
            return kind;
    throw std::invalid_argument("The header table [" + Platform::WideToUtf8(headerTable) + "] with column prefix ["
                                + Platform::WideToUtf8(columnPrefix) + "] is not an object type's");
}
} // namespace

// An empty table name excludes nothing: compared with it, UPPER('') is NULL on Oracle and no row would pass.
RowSet<ShortNameJoinRow> ShortNameJoin::Get(const std::wstring& shortName,
                                            const std::optional<std::wstring>& excludedTableName,
                                            const std::wstring& headerTable, const std::wstring& columnPrefix)
{
    // kind refers into the static list, so prefix stays valid for the whole call.
    const auto& kind = FindKind(headerTable, columnPrefix);
    const wchar_t* prefix = kind.second.c_str();
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // Column names are the prefix plus a suffix, e.g. prefix L"xx" selects xx_table_name and
    // xx_short_name; this order must match the row's bindings.
    sql << L"SELECT oo_obj_key, oo_type_key, " << prefix << L"_table_name, " << prefix << L"_short_name\n"
        << L"FROM " << Table{kind.first.c_str()} << L"\n"
        << L"INNER JOIN " << Table{L"qv_obj_object"} << L" ON oo_obj_key = " << prefix << L"_obj_key\n"
        << L"WHERE UPPER(" << prefix << L"_short_name) = UPPER(" << Literal{shortName} << L")";
    if (excludedTableName && !excludedTableName->empty())
        sql << L" AND UPPER(" << prefix << L"_table_name) <> UPPER(" << Literal{*excludedTableName} << L")";
    return RunQuery<ShortNameJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

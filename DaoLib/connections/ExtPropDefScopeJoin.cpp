/*
 * Finds the qv_ext_prop_def key for a variable name that is enabled in one scope. The three public
 * overloads each fill one of the connection type, database type or object type and pass on to
 * GetEnabledKey. GetEnabledKey builds the join, lets WriteScopeCondition write the scope filter,
 * and reads the result into the local DefKeyRow.
 */
#include "DaoLib/connections/ExtPropDefScopeJoin.h"

#include "DaoLib/connections/ExtPropScopeConditions.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ScalarDataType.h"

#include <stdexcept>
#include <vector>

namespace Quorvelant::Dao
{
namespace
{
// A one-column row used only to read epd_key from this query.
struct DefKeyRow
{
    Rdbms::ScalarDataType<long, SQL_C_SLONG> epd_key;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings() { return {{L"epd_key", &epd_key, 1, 0}}; }
};
} // namespace

ExtPropDefScopeJoin::ExtPropDefScopeJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ExtPropDefScopeJoin")
{
}

// The connection type is passed unchanged, while the database type and object type are left empty.
std::optional<std::int32_t> ExtPropDefScopeJoin::GetEnabledExtPropDefKeyByVariableName(const std::wstring& variableName,
                                                                                       wchar_t connectionType)
{
    return GetEnabledKey(variableName, connectionType, std::nullopt, std::nullopt);
}

std::optional<std::int32_t> ExtPropDefScopeJoin::GetEnabledExtPropDefKeyByVariableName(const std::wstring& variableName,
                                                                                       DatabaseType dbType)
{
    // The enum is cast to its integer value for the SQL.
    return GetEnabledKey(variableName, std::nullopt, static_cast<std::int32_t>(dbType), std::nullopt);
}

std::optional<std::int32_t> ExtPropDefScopeJoin::GetEnabledExtPropDefKeyByVariableName(const std::wstring& variableName,
                                                                                       ObjectType objectType)
{
    return GetEnabledKey(variableName, std::nullopt, std::nullopt, static_cast<std::int32_t>(objectType));
}

std::optional<std::int32_t> ExtPropDefScopeJoin::GetEnabledKey(const std::wstring& variableName,
                                                               std::optional<wchar_t> connectionType,
                                                               std::optional<std::int32_t> dbType,
                                                               std::optional<std::int32_t> objectType)
{
    StatementText sql = NewStatementText();
    // The inner query pairs each scope with its definition links and keeps only the scopes that
    // pass WriteScopeCondition. The outer join then keeps the definitions linked to those scopes.
    sql << L"SELECT epd_key FROM " << Table{L"qv_ext_prop_def"} << L" JOIN (SELECT * FROM "
        << Table{L"qv_ext_prop_scope"} << L" JOIN " << Table{L"qv_ext_prop_def_scope"}
        << L" ON eps_id = epds_scope_id WHERE ";
    WriteScopeCondition(sql, connectionType, dbType, objectType);
    // The variable name is compared without regard to case, so L"myVar" matches L"MYVAR".
    sql << L" ) enabled_prop ON epd_key = epds_def_key WHERE UPPER(epd_variable_name) = UPPER(" << Literal{variableName}
        << L")";
    RowSet<DefKeyRow> rows = RunQuery<DefKeyRow>(GetSharedStatement(), sql.Finish());
    // No match gives std::nullopt, one match gives the key, and two or more matches throw
    // std::logic_error.
    if (rows.IsEmpty())
        return std::nullopt;
    auto row = rows.begin();
    DefKeyRow& first = *row;
    ++row;
    if (row != rows.end())
        throw std::logic_error("multiple rows found for variable name in "
                               "IExtPropDefScopeJoin::GetEnabledExtPropDefKeyByVariableName()");
    // A fetch that found nothing left the buffer as the first row filled it.
    return static_cast<std::int32_t>(first.epd_key.GetValue());
}
} // namespace Quorvelant::Dao

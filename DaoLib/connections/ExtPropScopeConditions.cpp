/*
 * Writes the WHERE tests that pick a scope row by its three optional parts. An absent part becomes
 * IS NULL rather than an equality, because in SQL "= NULL" never matches any row.
 */
#include "DaoLib/connections/ExtPropScopeConditions.h"

#include "DaoLib/core/DialectLiterals.h"

namespace Quorvelant::Dao
{
namespace
{
// Writes only the operator and its operand; the caller has already written the column name and a
// space.
void WriteNumberTest(StatementText& sql, std::optional<std::int32_t> number)
{
    if (number)
        sql << L"= " << *number;
    else
        sql << L"IS NULL";
}
} // namespace

void WriteScopeConditionUpToObjectType(StatementText& sql, std::optional<wchar_t> connectionType,
                                       std::optional<std::int32_t> dbType)
{
    sql << L"eps_con_type ";
    if (connectionType)
        sql << L"= " << CharLiteral{*connectionType};
    else
        sql << L"IS NULL";
    sql << L" AND eps_db_type ";
    WriteNumberTest(sql, dbType);
    // Stops after the column name and a space, so a caller can append its own test, such as "=
    // (subquery)".
    sql << L" AND eps_obj_type ";
}

void WriteScopeCondition(StatementText& sql, std::optional<wchar_t> connectionType, std::optional<std::int32_t> dbType,
                         std::optional<std::int32_t> objectType)
{
    WriteScopeConditionUpToObjectType(sql, connectionType, dbType);
    WriteNumberTest(sql, objectType);
}
} // namespace Quorvelant::Dao

/*
 * Reads and changes qv_ext_prop_value, the value each object carries for a definition. A
 * definition is addressed either by key or by variable name, and the name is resolved to epd_key
 * inside the same statement by a case-insensitive subquery. Statements that write a value send it
 * through RunWithSecretTexts as the single "?" parameter. The orphan queries list values whose
 * definition or object no longer has a row.
 */
#include "DaoLib/connections/ExtPropValueTable.h"

#include "DaoLib/core/SecretParameters.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// A value goes in as a bound parameter, never in the text: the value of a masked definition is a secret, and
// the text is what a statement trace or an error report shows. The table cannot tell a masked definition's
// value from another without a further read, so every value is bound.
ExtPropValueTable::ExtPropValueTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ExtPropValueTable")
{
}

// Returns text ending in "WHERE ", so each caller must append exactly one condition before running
// it.
StatementText ExtPropValueTable::SelectWhere() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<ExtPropValueTableRow>()} << L" FROM "
        << Table{L"qv_ext_prop_value"} << L" WHERE ";
    return sql;
}

// Writes the operator as well, so the caller writes only the column name first. If no definition
// has the name, the subquery yields NULL, and "= NULL" matches no row, so the statement changes or
// returns nothing.
void ExtPropValueTable::WriteDefKeyOf(StatementText& sql, const std::wstring& variableName) const
{
    sql << L" = ( SELECT epd_key FROM " << Table{L"qv_ext_prop_def"} << L" WHERE UPPER(epd_variable_name) = UPPER("
        << Literal{variableName} << L"))";
}

// Lists values whose epv_def_key has no matching epd_key in qv_ext_prop_def.
RowSet<ExtPropValueTableRow> ExtPropValueTable::GetOrphansByDefKey()
{
    StatementText sql = SelectWhere();
    sql << L"epv_def_key NOT IN ( SELECT epd_key FROM " << Table{L"qv_ext_prop_def"} << L")";
    return RunQuery<ExtPropValueTableRow>(GetSharedStatement(), sql.Finish());
}

// Lists values whose epv_obj_key has no matching oo_obj_key in qv_obj_object.
RowSet<ExtPropValueTableRow> ExtPropValueTable::GetOrphansByObjKey()
{
    StatementText sql = SelectWhere();
    sql << L"epv_obj_key NOT IN ( SELECT oo_obj_key FROM " << Table{L"qv_obj_object"} << L")";
    return RunQuery<ExtPropValueTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ExtPropValueTableRow> ExtPropValueTable::GetByObjKeyAndVariableName(std::int32_t objKey,
                                                                           const std::wstring& variableName)
{
    StatementText sql = SelectWhere();
    // Ends on the column name so that WriteDefKeyOf can append " = (subquery)".
    sql << L"epv_obj_key = " << objKey << L" AND epv_def_key";
    WriteDefKeyOf(sql, variableName);
    return RunQuery<ExtPropValueTableRow>(GetSharedStatement(), sql.Finish());
}

void ExtPropValueTable::Insert(std::int32_t objKey, std::int32_t defKey, const std::wstring& value)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_ext_prop_value"} << L" (epv_obj_key, epv_def_key, epv_value) VALUES ("
        << objKey << L", " << defKey << L", ?)";
    RunWithSecretTexts(GetStatement(), sql.Finish(), {value});
}

// Copies inside the database, so the values never pass through the program and need no binding.
// The target receives one new row per source row, alongside any values it already has.
void ExtPropValueTable::CopyValuesToObject(std::int32_t sourceObjKey, std::int32_t targetObjKey)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_ext_prop_value"} << L" (epv_obj_key, epv_def_key, epv_value) SELECT "
        << targetObjKey << L", epv_def_key, epv_value FROM " << Table{L"qv_ext_prop_value"}
        << L" source WHERE source.epv_obj_key = " << sourceObjKey;
    RunStatement(GetStatement(), sql.Finish());
}

void ExtPropValueTable::UpdateByVariableName(std::int32_t objKey, const std::wstring& variableName,
                                             const std::wstring& value)
{
    StatementText sql = NewStatementText();
    // An UPDATE that matches no row changes nothing and reports nothing, so a missing value has to
    // be added with Insert.
    sql << L"UPDATE " << Table{L"qv_ext_prop_value"} << L" SET epv_value = ? WHERE epv_obj_key = " << objKey
        << L" AND epv_def_key";
    WriteDefKeyOf(sql, variableName);
    RunWithSecretTexts(GetStatement(), sql.Finish(), {value});
}

void ExtPropValueTable::UpdateByDefKey(std::int32_t objKey, std::int32_t defKey, const std::wstring& value)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_ext_prop_value"} << L" SET epv_value = ? WHERE epv_obj_key = " << objKey
        << L" AND epv_def_key = " << defKey;
    RunWithSecretTexts(GetStatement(), sql.Finish(), {value});
}

void ExtPropValueTable::DeleteByVariableName(std::int32_t objKey, const std::wstring& variableName)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_ext_prop_value"} << L" WHERE epv_obj_key = " << objKey << L" AND epv_def_key";
    WriteDefKeyOf(sql, variableName);
    // A delete carries no value, so it runs without bound parameters.
    RunStatement(GetStatement(), sql.Finish());
}

void ExtPropValueTable::DeleteByObjKeyAndDefKey(std::int32_t objKey, std::int32_t defKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_ext_prop_value"} << L" WHERE epv_obj_key = " << objKey
        << L" AND epv_def_key = " << defKey;
    RunStatement(GetStatement(), sql.Finish());
}

void ExtPropValueTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_ext_prop_value"} << L" WHERE epv_obj_key = " << objKey;
    // Removes every value of the object, whatever its definition.
    RunStatement(GetStatement(), sql.Finish());
}

// Typed keys only: nothing of a caller's text reaches the IN list.
void ExtPropValueTable::DeleteByDefKeys(const std::set<std::int32_t>& defKeys)
{
    // An empty set returns before any text is written, because "IN ()" is not valid SQL.
    if (defKeys.empty())
        return;
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_ext_prop_value"} << L" WHERE epv_def_key IN (";
    // A comma goes before every key but the first: the set {3, 7} gives "IN (3,7)", ascending and
    // without duplicates, as std::set keeps them.
    bool first = true;
    for (const std::int32_t key : defKeys)
    {
        if (!first)
            sql << L",";
        sql << key;
        first = false;
    }
    sql << L")";
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

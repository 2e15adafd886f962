/*
 * Builds the one query for an object's primary-index columns, whose table and column names depend
 * on the object type; the subclass adds its indicator test through WriteFilter, whose lines must
 * end in a newline because ORDER BY follows at once.
 */
#include "DaoLib/organisation/ObjIndexColTable.h"

#include "DaoLib/core/TableStatements.h"
#include "rdbms/ObjectTypeTables.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ObjIndexColTable::ObjIndexColTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjIndexColTable")
{
}

// Table and prefix come from the fixed object-type table, never from a caller's text.
RowSet<ObjIndexColTableRow> ObjIndexColTable::GetPrimaryIndexColumns(std::int32_t objKey, int objectType)
{
    const auto [table, prefix] = Rdbms::GetMetaColTableNameAndColumnPrefix(objectType);
    const wchar_t* p = prefix.c_str();
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // With prefix p the select list is p_obj_key, p_col_key, p_col_name, in the order of
    // ObjIndexColTableRow's three columns.
    sql << L"SELECT " << p << L"_obj_key, " << p << L"_col_key, " << p << L"_col_name\n"
        << L"FROM " << Table{table.c_str()} << L"\n"
        << L"WHERE " << p << L"_obj_key = " << objKey << L"\n";
    WriteFilter(sql, p);
    sql << L"ORDER BY " << p << L"_primary_index_ind";
    return RunQuery<ObjIndexColTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

#include "DaoLib/organisation/ObjIndexColTable.h"

#include "DaoLib/core/TableStatements.h"
#include "rdbms/ObjectTypeTables.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ObjIndexColTable::ObjIndexColTable(std::pair<std::wstring, std::wstring> texts,
                                   std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("ObjIndexColTable needs a statement");
}

// Table and prefix come from the fixed object-type table, never from a caller's text.
RowSet<ObjIndexColTableRow> ObjIndexColTable::GetPrimaryIndexColumns(std::int32_t objKey, int objectType)
{
    const auto [table, prefix] = Rdbms::GetMetaColTableNameAndColumnPrefix(objectType);
    const wchar_t* p = prefix.c_str();
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT " << p << L"_obj_key, " << p << L"_col_key, " << p << L"_col_name\n"
        << L"FROM " << Table{table.c_str()} << L"\n"
        << L"WHERE " << p << L"_obj_key = " << objKey << L"\n";
    WriteFilter(sql, p);
    sql << L"ORDER BY " << p << L"_primary_index_ind";
    return RunQuery<ObjIndexColTableRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao

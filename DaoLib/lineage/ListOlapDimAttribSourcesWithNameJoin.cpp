#include "DaoLib/lineage/ListOlapDimAttribSourcesWithNameJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
ListOlapDimAttribSourcesWithNameJoin::ListOlapDimAttribSourcesWithNameJoin(
    std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("ListOlapDimAttribSourcesWithNameJoin needs a statement");
}

RowSet<ListOlapDimAttribSourcesWithNameJoinRow>
ListOlapDimAttribSourcesWithNameJoin::Get(std::int32_t excludedObjKey, const std::wstring& sourceTable,
                                          const std::wstring& sourceColumn)
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT " << Columns{GetSelectColumnList<ListOlapDimAttribSourcesWithNameJoinRow>()} << L"\n"
        << L"FROM " << Table{L"qv_olap_dim_att_src"} << L", " << Table{L"qv_olap_dim_att"} << L", "
        << Table{L"qv_obj_object"} << L"\n"
        << L"WHERE odas_src_key = oda_name_column_key\n"
        << L"AND oo_obj_key = oda_obj_key\n"
        << L"AND UPPER(odas_table) = UPPER(" << Literal{sourceTable} << L")\n"
        << L"AND UPPER(odas_column) = UPPER(" << Literal{sourceColumn} << L")\n"
        << L"AND odas_obj_key NOT IN (" << excludedObjKey << L")";
    return RunQuery<ListOlapDimAttribSourcesWithNameJoinRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao

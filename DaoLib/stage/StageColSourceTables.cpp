#include "DaoLib/stage/StageColSourceTables.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
StageColSourceTables::StageColSourceTables(std::pair<std::wstring, std::wstring> texts,
                                           std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("StageColSourceTables needs a statement");
}

RowSet<StageColSourceTableRow> StageColSourceTables::GetByObjKey(std::int32_t objKey)
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT DISTINCT " << Columns{GetSelectColumnList<StageColSourceTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_stage_col"} << L"\n"
        << L"JOIN " << Table{L"qv_obj_object"} << L"\n"
        << L"  ON UPPER(oo_name) = UPPER(sc_src_table)\n"
        << L"WHERE sc_obj_key = " << objKey << L"\n";
    return RunQuery<StageColSourceTableRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao

#include "DaoLib/stage/StageTabKeys.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
StageTabKeys::StageTabKeys(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("StageTabKeys needs a statement");
}

RowSet<StageTabKeyRow> StageTabKeys::GetAll()
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT " << Columns{GetSelectColumnList<StageTabKeyRow>()} << L"\n"
        << L"FROM " << Table{L"qv_stage_tab"} << L"\n";
    return RunQuery<StageTabKeyRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao

#include "DaoLib/lineage/JoinTabTable.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
JoinTabTable::JoinTabTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("JoinTabTable needs a statement");
}

RowSet<JoinTabTableRow> JoinTabTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT " << Columns{GetSelectColumnList<JoinTabTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_join_tab"} << L"\n"
        << L"WHERE jt_obj_key = " << objKey;
    return RunQuery<JoinTabTableRow>(statement, sql.Finish());
}

void JoinTabTable::SetCreatedAndModifiedNow(std::int32_t objKey)
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"UPDATE " << Table{L"qv_join_tab"} << L"\n"
        << L"SET jt_dbcreated_dt = CURRENT_TIMESTAMP, jt_dbmodified_dt = CURRENT_TIMESTAMP\n"
        << L"WHERE jt_obj_key = " << objKey;
    RunStatement(*statement, sql.Finish());
}
} // namespace Quorvelant::Dao

#include "DaoLib/lineage/IsTemplateLockedForEditJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
IsTemplateLockedForEditJoin::IsTemplateLockedForEditJoin(std::pair<std::wstring, std::wstring> texts,
                                                         std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("IsTemplateLockedForEditJoin needs a statement");
}

RowSet<IsTemplateLockedForEditJoinRow> IsTemplateLockedForEditJoin::GetByTemplateKey(std::int32_t templateKey)
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT th_user_key, ua_name\n"
        << L"FROM " << Table{L"qv_tem_header"} << L"\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_user_adm"} << L" ON th_user_key = ua_user_key\n"
        << L"WHERE th_obj_key = " << templateKey;
    return RunQuery<IsTemplateLockedForEditJoinRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao

/*
 * Finds who holds a template by reading its user key from qv_tem_header and joining qv_user_adm
 * for that user's name.
 */
#include "DaoLib/lineage/IsTemplateLockedForEditJoin.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
IsTemplateLockedForEditJoin::IsTemplateLockedForEditJoin(RepositoryContext context,
                                                         std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "IsTemplateLockedForEditJoin")
{
}

RowSet<IsTemplateLockedForEditJoinRow> IsTemplateLockedForEditJoin::GetByTemplateKey(std::int32_t templateKey)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The outer join keeps the template's row when no user matches, leaving ua_name empty. An
    // unknown template key gives no rows, and template 7 held by user 3 gives one row.
    sql << L"SELECT th_user_key, ua_name\n"
        << L"FROM " << Table{L"qv_tem_header"} << L"\n"
        << L"LEFT OUTER JOIN " << Table{L"qv_user_adm"} << L" ON th_user_key = ua_user_key\n"
        << L"WHERE th_obj_key = " << templateKey;
    return RunQuery<IsTemplateLockedForEditJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao

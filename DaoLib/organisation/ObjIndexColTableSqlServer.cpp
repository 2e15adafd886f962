/*
 * Keeps indicators that are not NULL, 'N', '0' or blank; a blank value trims to '', which the
 * third test rejects.
 */
#include "DaoLib/organisation/ObjIndexColTableSqlServer.h"

namespace Quorvelant::Dao
{
void ObjIndexColTableSqlServer::WriteFilter(StatementText& sql, const wchar_t* p) const
{
    sql << L"AND COALESCE(" << p << L"_primary_index_ind, 'N') <> 'N'\n"
        << L"AND COALESCE(" << p << L"_primary_index_ind, 'N') <> '0'\n"
        << L"AND COALESCE(LTRIM(RTRIM(" << p << L"_primary_index_ind)), 'N') <> ''\n";
}
} // namespace Quorvelant::Dao

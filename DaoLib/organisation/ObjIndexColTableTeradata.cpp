/*
 * Same three tests as SQL Server, but Teradata trims with TRIM(BOTH FROM ...): NULL, 'N', '0' and
 * blank indicators are dropped.
 */
#include "DaoLib/organisation/ObjIndexColTableTeradata.h"

namespace Quorvelant::Dao
{
void ObjIndexColTableTeradata::WriteFilter(StatementText& sql, const wchar_t* p) const
{
    sql << L"AND COALESCE(" << p << L"_primary_index_ind, 'N') <> 'N'\n"
        << L"AND COALESCE(" << p << L"_primary_index_ind, 'N') <> '0'\n"
        << L"AND COALESCE(TRIM(BOTH FROM " << p << L"_primary_index_ind), 'N') <> ''\n";
}
} // namespace Quorvelant::Dao

/*
 * Trimming a blank value gives NULL on Oracle, so NVL turns NULL or blank indicators into 'N' and
 * drops them.
 */
#include "DaoLib/organisation/ObjIndexColTableOracle.h"

namespace Quorvelant::Dao
{
void ObjIndexColTableOracle::WriteFilter(StatementText& sql, const wchar_t* p) const
{
    sql << L"AND NVL(LTRIM(RTRIM(" << p << L"_primary_index_ind)), 'N') <> 'N'\n";
}
} // namespace Quorvelant::Dao

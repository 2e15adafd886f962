/*
 * Inserts a project row whose creation date is Oracle's SYSDATE, the server's current date and
 * time.
 */
#include "DaoLib/organisation/ObjProjectTableOracle.h"

namespace Quorvelant::Dao
{
void ObjProjectTableOracle::Insert(std::int32_t projectKey, const std::wstring& description, bool active)
{
    InsertAt(projectKey, description, active, L"SYSDATE");
}
} // namespace Quorvelant::Dao

/*
 * Inserts a project row stamped with DB2's CURRENT TIMESTAMP register as its creation date.
 */
#include "DaoLib/organisation/ObjProjectTableDb2.h"

namespace Quorvelant::Dao
{
void ObjProjectTableDb2::Insert(std::int32_t projectKey, const std::wstring& description, bool active)
{
    InsertAt(projectKey, description, active, L"CURRENT TIMESTAMP");
}
} // namespace Quorvelant::Dao

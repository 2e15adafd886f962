/*
 * Inserts a DB2 application row through the shared identity-key insert, with CURRENT TIMESTAMP
 * (DB2's two-word spelling) as the installed time.
 */
#include "DaoLib/attributes/AppTableDb2.h"

namespace Quorvelant::Dao
{
std::int32_t AppTableDb2::Insert(const std::wstring& identifier, const std::wstring& version, const std::wstring& name,
                                 const std::wstring& description, const std::wstring& status)
{
    return InsertWithIdentityKey(DatabaseDb2, identifier, version, name, description, status, L"CURRENT TIMESTAMP");
}
} // namespace Quorvelant::Dao

/*
 * Inserts logins on Teradata through InsertReadingNewKey; the DatabaseTeradata type passed selects
 * the read-back of the largest matching key after the insert.
 */
#include "DaoLib/organisation/UserLoginTableTeradata.h"

namespace Quorvelant::Dao
{
std::int32_t UserLoginTableTeradata::Insert(std::int32_t userKey, const std::wstring& dbUser,
                                            const std::wstring& osUser, const std::wstring& hostName,
                                            const std::wstring& macAddress)
{
    return InsertReadingNewKey(DatabaseTeradata, userKey, dbUser, osUser, hostName, macAddress);
}
} // namespace Quorvelant::Dao

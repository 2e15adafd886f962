/*
 * Teradata insert of a qv_olap_db row, passed straight to the inherited InsertReadingNewKey.
 */
#include "DaoLib/olap/OlapDbTableTeradata.h"

namespace Quorvelant::Dao
{
std::int32_t OlapDbTableTeradata::Insert(const std::wstring& name, const std::wstring& description)
{
    return InsertReadingNewKey(name, description);
}
} // namespace Quorvelant::Dao

/*
 * Inserts through the base class's key-reading insert, keyed by DatabaseDb2.
 */
#include "DaoLib/olap/OlapDbTableDb2.h"

namespace Quorvelant::Dao
{
std::int32_t OlapDbTableDb2::Insert(const std::wstring& name, const std::wstring& description)
{
    return InsertReadingNewKey(name, description);
}
} // namespace Quorvelant::Dao

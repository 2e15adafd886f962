/*
 * Inserts through the base class's key-reading insert, keyed by DatabaseOracle.
 */
#include "DaoLib/olap/OlapDbTableOracle.h"

namespace Quorvelant::Dao
{
std::int32_t OlapDbTableOracle::Insert(const std::wstring& name, const std::wstring& description)
{
    return InsertReadingNewKey(name, description);
}
} // namespace Quorvelant::Dao

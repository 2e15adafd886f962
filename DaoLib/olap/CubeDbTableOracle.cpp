/*
 * Oracle insert of a cube database, delegating to the shared InsertReadingNewKey.
 */
#include "DaoLib/olap/CubeDbTableOracle.h"

namespace Quorvelant::Dao
{
std::int32_t CubeDbTableOracle::Insert(const std::wstring& name, const std::wstring& description)
{
    return InsertReadingNewKey(name, description);
}
} // namespace Quorvelant::Dao

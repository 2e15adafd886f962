#include "DaoLib/olap/CubeDbTableTeradata.h"

namespace Quorvelant::Dao
{
// Teradata insert of a cube database through the shared InsertReadingNewKey.
std::int32_t CubeDbTableTeradata::Insert(const std::wstring& name, const std::wstring& description)
{
    return InsertReadingNewKey(name, description);
}
} // namespace Quorvelant::Dao

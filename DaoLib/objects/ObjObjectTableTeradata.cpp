/*
 * Supplies Insert for a Teradata repository by handing every value to the shared
 * InsertReadingNewKey.
 */
#include "DaoLib/objects/ObjObjectTableTeradata.h"

namespace Quorvelant::Dao
{
std::int32_t ObjObjectTableTeradata::Insert(const std::wstring& name, std::int32_t typeKey, std::int32_t groupKey,
                                            std::int32_t projectKey, const std::wstring& schema,
                                            const std::wstring& active, std::int32_t targetKey)
{
    // Passing DatabaseTeradata selects the Teradata way of reading back the new key.
    return InsertReadingNewKey(DatabaseTeradata, name, typeKey, groupKey, projectKey, schema, active, targetKey);
}
} // namespace Quorvelant::Dao

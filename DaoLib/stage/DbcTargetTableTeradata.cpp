/*
 * Inserts a target on a Teradata repository by passing DatabaseTeradata to the shared key-reading
 * insert.
 */
#include "DaoLib/stage/DbcTargetTableTeradata.h"

namespace Quorvelant::Dao
{
std::int32_t DbcTargetTableTeradata::Insert(std::int32_t connectKey, const std::wstring& name,
                                            const OptionalColumns& columns)
{
    return InsertReadingNewKey(DatabaseTeradata, connectKey, name, columns);
}
} // namespace Quorvelant::Dao

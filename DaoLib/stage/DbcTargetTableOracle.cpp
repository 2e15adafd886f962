/*
 * Inserts a target on an Oracle repository by passing DatabaseOracle to the shared key-reading
 * insert.
 */
#include "DaoLib/stage/DbcTargetTableOracle.h"

namespace Quorvelant::Dao
{
std::int32_t DbcTargetTableOracle::Insert(std::int32_t connectKey, const std::wstring& name,
                                          const OptionalColumns& columns)
{
    return InsertReadingNewKey(DatabaseOracle, connectKey, name, columns);
}
} // namespace Quorvelant::Dao

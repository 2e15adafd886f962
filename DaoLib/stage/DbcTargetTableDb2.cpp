/*
 * Inserts a target on a DB2 repository by passing DatabaseDb2 to the shared key-reading insert.
 */
#include "DaoLib/stage/DbcTargetTableDb2.h"

namespace Quorvelant::Dao
{
std::int32_t DbcTargetTableDb2::Insert(std::int32_t connectKey, const std::wstring& name,
                                       const OptionalColumns& columns)
{
    return InsertReadingNewKey(DatabaseDb2, connectKey, name, columns);
}
} // namespace Quorvelant::Dao

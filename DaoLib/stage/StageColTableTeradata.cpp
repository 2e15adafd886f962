/*
 * Inserts a stage column and returns its new key by the Teradata rule.
 */
#include "DaoLib/stage/StageColTableTeradata.h"

namespace Quorvelant::Dao
{
std::int32_t StageColTableTeradata::Insert(std::int32_t objKey, const Values& values)
{
    return InsertReadingNewKey(DatabaseTeradata, objKey, values);
}
} // namespace Quorvelant::Dao

/*
 * Inserts a stage column and returns its new key by Oracle's key rule.
 */
#include "DaoLib/stage/StageColTableOracle.h"

namespace Quorvelant::Dao
{
std::int32_t StageColTableOracle::Insert(std::int32_t objKey, const Values& values)
{
    return InsertReadingNewKey(DatabaseOracle, objKey, values);
}
} // namespace Quorvelant::Dao

/*
 * Inserts a stage column using the key rule chosen for DB2.
 */
#include "DaoLib/stage/StageColTableDb2.h"

namespace Quorvelant::Dao
{
std::int32_t StageColTableDb2::Insert(std::int32_t objKey, const Values& values)
{
    return InsertReadingNewKey(DatabaseDb2, objKey, values);
}
} // namespace Quorvelant::Dao

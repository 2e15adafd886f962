/*
 * Binds st_obj_key, the only result column, to its field by name.
 */
#include "DaoLib/stage/StageTabKeyRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> StageTabKeyRow::GetColumnBindings()
{
    return {
        {L"st_obj_key", &st_obj_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

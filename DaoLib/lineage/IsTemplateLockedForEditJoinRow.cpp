/*
 * Binds the holder's user key and that user's name, up to 64 characters.
 */
#include "DaoLib/lineage/IsTemplateLockedForEditJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> IsTemplateLockedForEditJoinRow::GetColumnBindings()
{
    return {
        {L"th_user_key", &th_user_key, 1, 0},
        {L"ua_name", &ua_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Binds each qv_user_login column to its UserLoginTableRow field with the width from the header's
 * list, in the same order; a column changed there must change here too.
 */
#include "DaoLib/organisation/UserLoginTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> UserLoginTableRow::GetColumnBindings()
{
    return {
        {L"ul_login_key", &ul_login_key, 1, 0},      {L"ul_user_key", &ul_user_key, 1, 0},
        {L"ul_login_ts", &ul_login_ts, 1, 0},        {L"ul_db_user", &ul_db_user, 64, 0},
        {L"ul_os_user", &ul_os_user, 64, 0},         {L"ul_host_name", &ul_host_name, 64, 0},
        {L"ul_mac_address", &ul_mac_address, 24, 0},
    };
}
} // namespace Quorvelant::Dao

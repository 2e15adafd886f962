/*
 * Binds each qv_user_adm column to its UserAdmTableRow field; the names and widths must stay in
 * step with the header's column list.
 */
#include "DaoLib/organisation/UserAdmTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> UserAdmTableRow::GetColumnBindings()
{
    return {
        {L"ua_user_key", &ua_user_key, 1, 0}, {L"ua_name", &ua_name, 64, 0},
        {L"ua_initials", &ua_initials, 4, 0}, {L"ua_settings", &ua_settings, 256, 0},
        {L"ua_version", &ua_version, 64, 0},  {L"ua_last_login", &ua_last_login, 1, 0},
    };
}
} // namespace Quorvelant::Dao

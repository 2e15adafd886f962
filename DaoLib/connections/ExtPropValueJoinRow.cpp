/*
 * Binds the seven columns by name; the names must match the select list written in
 * ExtPropValueJoin::Get, including oo_name from the stored_prop subquery.
 */
#include "DaoLib/connections/ExtPropValueJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ExtPropValueJoinRow::GetColumnBindings()
{
    return {
        {L"epd_key", &epd_key, 1, 0},
        {L"epd_variable_name", &epd_variable_name, 64, 0},
        {L"epd_display_name", &epd_display_name, 64, 0},
        {L"epd_desc", &epd_desc, 4000, 0},
        {L"epv_value", &epv_value, 4000, 0},
        {L"epd_mask", &epd_mask, 1, 0},
        {L"oo_name", &oo_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

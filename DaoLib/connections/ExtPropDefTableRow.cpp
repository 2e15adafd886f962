/*
 * Binds the six definition columns by name, with widths matching the header: 64 for the names,
 * 4000 for the description, one letter for the mask.
 */
#include "DaoLib/connections/ExtPropDefTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ExtPropDefTableRow::GetColumnBindings()
{
    return {
        {L"epd_key", &epd_key, 1, 0},
        {L"epd_variable_name", &epd_variable_name, 64, 0},
        {L"epd_display_name", &epd_display_name, 64, 0},
        {L"epd_desc", &epd_desc, 4000, 0},
        {L"epd_mask", &epd_mask, 1, 0},
        {L"epd_order", &epd_order, 1, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Binds the three qv_scr_line columns by name; the line text has a width of 4000.
 */
#include "DaoLib/procedures/ScrLineTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ScrLineTableRow::GetColumnBindings()
{
    return {
        {L"sl_obj_key", &sl_obj_key, 1, 0},
        {L"sl_line_no", &sl_line_no, 1, 0},
        {L"sl_line", &sl_line, 4000, 0},
    };
}
} // namespace Quorvelant::Dao

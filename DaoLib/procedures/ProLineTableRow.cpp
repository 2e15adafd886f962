/*
 * Binds the three qv_pro_line columns by name, with 4000 as the width of the line text.
 */
#include "DaoLib/procedures/ProLineTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ProLineTableRow::GetColumnBindings()
{
    return {
        {L"pl_obj_key", &pl_obj_key, 1, 0},
        {L"pl_line_no", &pl_line_no, 1, 0},
        {L"pl_line", &pl_line, 4000, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Binds the three qv_tem_line columns to their row members. The size 4000 for tl_line matches its
 * YVD_COLUMNS entry.
 */
#include "DaoLib/procedures/TemLineTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> TemLineTableRow::GetColumnBindings()
{
    return {
        {L"tl_obj_key", &tl_obj_key, 1, 0},
        {L"tl_line_no", &tl_line_no, 1, 0},
        {L"tl_line", &tl_line, 4000, 0},
    };
}
} // namespace Quorvelant::Dao

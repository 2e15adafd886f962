/*
 * Binds the four qv_hie_link key columns to this row's members, each as a Long of width 1.
 */
#include "DaoLib/lineage/HieLinkTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> HieLinkTableRow::GetColumnBindings()
{
    return {
        {L"hl_hie_key", &hl_hie_key, 1, 0},
        {L"hl_obj_key", &hl_obj_key, 1, 0},
        {L"hl_child_col_key", &hl_child_col_key, 1, 0},
        {L"hl_parent_col_key", &hl_parent_col_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

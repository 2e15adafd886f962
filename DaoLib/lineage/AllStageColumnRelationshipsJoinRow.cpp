/*
 * Binds the eight columns of the relationship join to AllStageColumnRelationshipsJoinRow; the two
 * sc_col_name columns carry their join alias because both joined tables supply that name.
 */
#include "DaoLib/lineage/AllStageColumnRelationshipsJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> AllStageColumnRelationshipsJoinRow::GetColumnBindings()
{
    return {
        {L"cr_obj_key", &cr_obj_key, 1, 0},
        {L"cr_col_key", &cr_col_key, 1, 0},
        {L"col.sc_col_name", &col_sc_col_name, 64, 0},
        {L"col.sc_key_type", &col_sc_key_type, 1, 0},
        {L"cr_rel_type", &cr_rel_type, 1, 0},
        {L"cr_order", &cr_order, 1, 0},
        {L"cr_rel_col_key", &cr_rel_col_key, 1, 0},
        {L"rel_col.sc_col_name", &rel_col_sc_col_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

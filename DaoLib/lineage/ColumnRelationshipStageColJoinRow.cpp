/*
 * Binds the join's seven columns by unqualified name: sc_col_name and sc_key_type come from
 * qv_stage_col, and the rest from qv_column_relationship. Widths follow the row's column list.
 */
#include "DaoLib/lineage/ColumnRelationshipStageColJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ColumnRelationshipStageColJoinRow::GetColumnBindings()
{
    return {
        {L"cr_obj_key", &cr_obj_key, 1, 0},         {L"cr_col_key", &cr_col_key, 1, 0},
        {L"sc_col_name", &sc_col_name, 64, 0},      {L"sc_key_type", &sc_key_type, 1, 0},
        {L"cr_rel_type", &cr_rel_type, 1, 0},       {L"cr_order", &cr_order, 1, 0},
        {L"cr_rel_col_key", &cr_rel_col_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

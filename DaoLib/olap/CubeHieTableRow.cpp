/*
 * Binds the eleven fields of a qv_cube_hie row to their columns.
 */
#include "DaoLib/olap/CubeHieTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> CubeHieTableRow::GetColumnBindings()
{
    // The five keys, ch_active and ch_order take width 1. The name, description, attributes and
    // generation spec texts take 4000.
    return {
        {L"ch_dim_key", &ch_dim_key, 1, 0},
        {L"ch_obj_key", &ch_obj_key, 1, 0},
        {L"ch_hie_key", &ch_hie_key, 1, 0},
        {L"ch_src_dim_key", &ch_src_dim_key, 1, 0},
        {L"ch_src_hie_key", &ch_src_hie_key, 1, 0},
        {L"ch_name", &ch_name, 4000, 0},
        {L"ch_description", &ch_description, 4000, 0},
        {L"ch_attributes", &ch_attributes, 4000, 0},
        {L"ch_gen_spec", &ch_gen_spec, 4000, 0},
        {L"ch_active", &ch_active, 1, 0},
        {L"ch_order", &ch_order, 1, 0},
    };
}
} // namespace Quorvelant::Dao

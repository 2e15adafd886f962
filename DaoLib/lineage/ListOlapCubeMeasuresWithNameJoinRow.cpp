/*
 * Binds the measure key, object type, object name and measure name by column name, with sizes as
 * in the header.
 */
#include "DaoLib/lineage/ListOlapCubeMeasuresWithNameJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ListOlapCubeMeasuresWithNameJoinRow::GetColumnBindings()
{
    return {
        {L"omm_obj_key", &omm_obj_key, 1, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
        {L"oo_name", &oo_name, 64, 0},
        {L"omm_name", &omm_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Binds the nine columns of the object, target, project and group join to this row's fields by
 * name.
 */
#include "DaoLib/lineage/ListObjectsAndProjectsJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ListObjectsAndProjectsJoinRow::GetColumnBindings()
{
    // Sizes repeat the header's COLUMN declarations; a column added there needs a matching entry
    // here.
    return {
        {L"oo_obj_key", &oo_obj_key, 1, 0},
        {L"oo_name", &oo_name, 64, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
        {L"dt_target_key", &dt_target_key, 1, 0},
        {L"dt_name", &dt_name, 64, 0},
        {L"op_project_key", &op_project_key, 1, 0},
        {L"op_description", &op_description, 64, 0},
        {L"og_group_key", &og_group_key, 1, 0},
        {L"og_description", &og_description, 64, 0},
    };
}
} // namespace Quorvelant::Dao

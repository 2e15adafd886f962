/*
 * Maps each ObjObjectTableRow member to its qv_obj_object column.
 */
#include "DaoLib/objects/ObjObjectTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ObjObjectTableRow::GetColumnBindings()
{
    // Widths match the header: 64 for the two texts, and 1 for the keys and the active flag.
    return {
        {L"oo_obj_key", &oo_obj_key, 1, 0},         {L"oo_name", &oo_name, 64, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},       {L"oo_group_key", &oo_group_key, 1, 0},
        {L"oo_project_key", &oo_project_key, 1, 0}, {L"oo_schema", &oo_schema, 64, 0},
        {L"oo_active", &oo_active, 1, 0},           {L"oo_target_key", &oo_target_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

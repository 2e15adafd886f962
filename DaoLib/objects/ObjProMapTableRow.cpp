/*
 * Binds the four qv_obj_pro_map columns to the row's members; the parameter name is read with a
 * width of 256.
 */
#include "DaoLib/objects/ObjProMapTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ObjProMapTableRow::GetColumnBindings()
{
    return {
        {L"opm_project_key", &opm_project_key, 1, 0},
        {L"opm_obj_key", &opm_obj_key, 1, 0},
        {L"opm_job_key", &opm_job_key, 1, 0},
        {L"opm_parameter_name", &opm_parameter_name, 256, 0},
    };
}
} // namespace Quorvelant::Dao

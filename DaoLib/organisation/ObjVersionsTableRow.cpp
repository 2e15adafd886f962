/*
 * Binds each qv_obj_versions column name to the member that receives it. Text columns get their
 * widths of 64, 256 and 4000, and number and timestamp columns get 1, matching the header's column
 * list.
 */
#include "DaoLib/organisation/ObjVersionsTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ObjVersionsTableRow::GetColumnBindings()
{
    return {
        {L"ov_version_no", &ov_version_no, 1, 0},
        {L"ov_obj_key", &ov_obj_key, 1, 0},
        {L"ov_obj_name", &ov_obj_name, 64, 0},
        {L"ov_obj_type_key", &ov_obj_type_key, 1, 0},
        {L"ov_version_description", &ov_version_description, 256, 0},
        {L"ov_version_detail", &ov_version_detail, 4000, 0},
        {L"ov_creation_date", &ov_creation_date, 1, 0},
        {L"ov_retain_till_date", &ov_retain_till_date, 1, 0},
        {L"ov_target_key", &ov_target_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

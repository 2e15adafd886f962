/*
 * Lists the column bindings of a template header row: each qv_tem_header column name, the address
 * of its member, and the same size that the column's YVD_COLUMNS entry gives. The two lists have
 * to change together.
 */
#include "DaoLib/procedures/TemHeaderTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> TemHeaderTableRow::GetColumnBindings()
{
    return {
        {L"th_obj_key", &th_obj_key, 1, 0},    {L"th_name", &th_name, 64, 0},
        {L"th_purpose", &th_purpose, 4000, 0}, {L"th_type", &th_type, 1, 0},
        {L"th_created", &th_created, 1, 0},    {L"th_updated", &th_updated, 1, 0},
        {L"th_author", &th_author, 64, 0},     {L"th_user_key", &th_user_key, 1, 0},
        {L"th_status", &th_status, 64, 0},     {L"th_script_language_key", &th_script_language_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

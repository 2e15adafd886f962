/*
 * Binds the six ddt_ columns plus dc_name and th_name, which come from the joined connection and
 * template tables. Widths match the header list.
 */
#include "DaoLib/connections/DbcDefaultTemplateTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> DbcDefaultTemplateTableRow::GetColumnBindings()
{
    return {
        {L"ddt_connect_key", &ddt_connect_key, 1, 0},
        {L"ddt_table_type_key", &ddt_table_type_key, 1, 0},
        {L"ddt_template_key", &ddt_template_key, 1, 0},
        {L"ddt_operation_type", &ddt_operation_type, 1, 0},
        {L"ddt_table_subtype", &ddt_table_subtype, 1, 0},
        {L"ddt_routine_type", &ddt_routine_type, 1, 0},
        {L"dc_name", &dc_name, 64, 0},
        {L"th_name", &th_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

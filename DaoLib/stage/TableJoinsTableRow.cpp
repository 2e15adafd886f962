/*
 * Binds each of the sixteen qv_table_joins columns to the member of the same name, in the header's
 * declaration order.
 */
#include "DaoLib/stage/TableJoinsTableRow.h"

namespace Quorvelant::Dao
{
// The eleven numeric columns are bound with size 1 and the five text columns with 64, the same
// figures the header's Text, 64 declarations use.
std::vector<Rdbms::ColumnBinding> TableJoinsTableRow::GetColumnBindings()
{
    return {
        {L"tj_join_key", &tj_join_key, 1, 0},
        {L"tj_parent_obj_key", &tj_parent_obj_key, 1, 0},
        {L"tj_parent_obj_type", &tj_parent_obj_type, 1, 0},
        {L"tj_parent_col_key", &tj_parent_col_key, 1, 0},
        {L"tj_child_obj_key", &tj_child_obj_key, 1, 0},
        {L"tj_child_obj_type", &tj_child_obj_type, 1, 0},
        {L"tj_child_col_key", &tj_child_col_key, 1, 0},
        {L"tj_join_type", &tj_join_type, 1, 0},
        {L"tj_part", &tj_part, 1, 0},
        {L"tj_max_part", &tj_max_part, 1, 0},
        {L"tj_priority", &tj_priority, 1, 0},
        {L"tj_parent_table", &tj_parent_table, 64, 0},
        {L"tj_parent_column", &tj_parent_column, 64, 0},
        {L"tj_child_table", &tj_child_table, 64, 0},
        {L"tj_child_column", &tj_child_column, 64, 0},
        {L"tj_options", &tj_options, 64, 0},
    };
}
} // namespace Quorvelant::Dao

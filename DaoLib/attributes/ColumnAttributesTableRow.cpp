/*
 * Binds the four qv_column_attributes columns to this row's members in the header's order, with
 * 40000 as the JSON text's size.
 */
#include "DaoLib/attributes/ColumnAttributesTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ColumnAttributesTableRow::GetColumnBindings()
{
    return {
        {L"ca_obj_key", &ca_obj_key, 1, 0},
        {L"ca_col_key", &ca_col_key, 1, 0},
        {L"ca_att_type", &ca_att_type, 64, 0},
        {L"ca_att_values_json", &ca_att_values_json, 40000, 0},
    };
}
} // namespace Quorvelant::Dao

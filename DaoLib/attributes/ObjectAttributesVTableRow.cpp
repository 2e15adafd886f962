/*
 * Binds the version number first, then the same three columns and widths as
 * ObjectAttributesTableRow, the order the row header declares.
 */
#include "DaoLib/attributes/ObjectAttributesVTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ObjectAttributesVTableRow::GetColumnBindings()
{
    return {
        {L"oat_version_no", &oat_version_no, 1, 0},
        {L"oat_obj_key", &oat_obj_key, 1, 0},
        {L"oat_att_type", &oat_att_type, 64, 0},
        {L"oat_att_values_json", &oat_att_values_json, 40000, 0},
    };
}
} // namespace Quorvelant::Dao

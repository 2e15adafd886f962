/*
 * Binds each qv_object_attributes column to its member with the widths the row declares: 1 for the
 * key, 64 and 40000 for the texts.
 */
#include "DaoLib/attributes/ObjectAttributesTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ObjectAttributesTableRow::GetColumnBindings()
{
    return {
        {L"oat_obj_key", &oat_obj_key, 1, 0},
        {L"oat_att_type", &oat_att_type, 64, 0},
        {L"oat_att_values_json", &oat_att_values_json, 40000, 0},
    };
}
} // namespace Quorvelant::Dao

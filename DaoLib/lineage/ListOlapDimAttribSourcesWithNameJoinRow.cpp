/*
 * Binds attribute source key, object type, object name and attribute name by column name; buffer
 * sizes repeat the header's.
 */
#include "DaoLib/lineage/ListOlapDimAttribSourcesWithNameJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ListOlapDimAttribSourcesWithNameJoinRow::GetColumnBindings()
{
    return {
        {L"odas_obj_key", &odas_obj_key, 1, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
        {L"oo_name", &oo_name, 64, 0},
        {L"oda_att_name", &oda_att_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

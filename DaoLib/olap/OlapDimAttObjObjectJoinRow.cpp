/*
 * Maps each field of the attribute-with-object join row to its result column, in the order and
 * with the sizes its header lists.
 */
#include "DaoLib/olap/OlapDimAttObjObjectJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> OlapDimAttObjObjectJoinRow::GetColumnBindings()
{
    return {
        {L"oda_obj_key", &oda_obj_key, 1, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
        {L"oo_name", &oo_name, 64, 0},
        {L"oda_att_name", &oda_att_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

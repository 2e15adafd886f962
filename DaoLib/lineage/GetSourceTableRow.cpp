/*
 * Binds each found object's key and type key as long values, in that order.
 */
#include "DaoLib/lineage/GetSourceTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> GetSourceTableRow::GetColumnBindings()
{
    return {
        {L"oo_obj_key", &oo_obj_key, 1, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

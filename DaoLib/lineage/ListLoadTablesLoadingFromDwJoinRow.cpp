/*
 * Binds the object key, type key and name from the left-joined object, all NULL when no object
 * matched, plus the load column's name.
 */
#include "DaoLib/lineage/ListLoadTablesLoadingFromDwJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ListLoadTablesLoadingFromDwJoinRow::GetColumnBindings()
{
    return {
        {L"oo_obj_key", &oo_obj_key, 1, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
        {L"oo_name", &oo_name, 64, 0},
        {L"lc_col_name", &lc_col_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

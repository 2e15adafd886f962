/*
 * Binds ShortNameJoin's four selected columns in select order; the text names here differ from the
 * prefixed ones the query returns.
 */
#include "DaoLib/lineage/ShortNameJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ShortNameJoinRow::GetColumnBindings()
{
    return {
        {L"oo_obj_key", &oo_obj_key, 1, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
        {L"qv_ZA_table_name", &qv_ZA_table_name, 64, 0},
        {L"qv_ZA_short_name", &qv_ZA_short_name, 22, 0},
    };
}
} // namespace Quorvelant::Dao

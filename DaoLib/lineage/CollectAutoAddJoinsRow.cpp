/*
 * Binds the five aliases of the auto-add query in select order, with the row's Text widths.
 */
#include "DaoLib/lineage/CollectAutoAddJoinsRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> CollectAutoAddJoinsRow::GetColumnBindings()
{
    return {
        {L"obj_key", &obj_key, 1, 0},      {L"obj_type", &obj_type, 1, 0},        {L"obj_name", &obj_name, 64, 0},
        {L"gen_spec", &gen_spec, 4000, 0}, {L"update_name", &update_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

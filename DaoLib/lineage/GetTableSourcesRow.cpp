/*
 * Binds the five columns that every sources SELECT aliases: keys and types as longs, and names up
 * to 64 wide.
 */
#include "DaoLib/lineage/GetTableSourcesRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> GetTableSourcesRow::GetColumnBindings()
{
    return {
        {L"obj_key", &obj_key, 1, 0},
        {L"obj_type", &obj_type, 1, 0},
        {L"table_name", &table_name, 64, 0},
        {L"update_name", &update_name, 64, 0},
        {L"derived_obj_key", &derived_obj_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

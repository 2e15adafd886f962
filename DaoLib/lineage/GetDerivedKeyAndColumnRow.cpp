/*
 * Maps each of the eight aliases of the outer select list to its member with the header's widths:
 * texts 64 wide except col_name at 256, each Long one value.
 */
#include "DaoLib/lineage/GetDerivedKeyAndColumnRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> GetDerivedKeyAndColumnRow::GetColumnBindings()
{
    return {
        {L"obj_key", &obj_key, 1, 0},      {L"obj_type", &obj_type, 1, 0},      {L"table_name", &table_name, 64, 0},
        {L"col_name", &col_name, 256, 0},  {L"source_key", &source_key, 1, 0},  {L"source_name", &source_name, 64, 0},
        {L"src_table", &src_table, 64, 0}, {L"src_column", &src_column, 64, 0},
    };
}
} // namespace Quorvelant::Dao

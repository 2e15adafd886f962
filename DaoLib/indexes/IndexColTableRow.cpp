/*
 * Binds each of the nine qv_index_col columns to the member of this row that receives it,
 * repeating the names and sizes of the row's column list in the same order.
 */
#include "DaoLib/indexes/IndexColTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> IndexColTableRow::GetColumnBindings()
{
    // The bindings hold addresses of this object's members, so they are valid only while this row
    // object lives.
    return {
        {L"ic_obj_key", &ic_obj_key, 1, 0},
        {L"ic_index_key", &ic_index_key, 1, 0},
        {L"ic_column_no", &ic_column_no, 1, 0},
        {L"ic_column", &ic_column, 64, 0},
        {L"ic_foreign_table", &ic_foreign_table, 64, 0},
        {L"ic_foreign_column", &ic_foreign_column, 64, 0},
        {L"ic_column_order", &ic_column_order, 64, 0},
        {L"ic_table", &ic_table, 64, 0},
        {L"ic_include_flag", &ic_include_flag, 1, 0},
    };
}
} // namespace Quorvelant::Dao

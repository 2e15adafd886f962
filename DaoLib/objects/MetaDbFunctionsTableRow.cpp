/*
 * Lists the thirteen qv_meta_db_functions columns with their members and lengths, in member order.
 * The lengths match the row header, for example 4000 for mdf_model and 1 for the numeric and
 * timestamp columns.
 */
#include "DaoLib/objects/MetaDbFunctionsTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaDbFunctionsTableRow::GetColumnBindings()
{
    return {
        {L"mdf_func_key", &mdf_func_key, 1, 0},
        {L"mdf_name", &mdf_name, 128, 0},
        {L"mdf_set_name", &mdf_set_name, 128, 0},
        {L"mdf_db_name", &mdf_db_name, 64, 0},
        {L"mdf_group", &mdf_group, 128, 0},
        {L"mdf_group_order", &mdf_group_order, 1, 0},
        {L"mdf_func_order", &mdf_func_order, 1, 0},
        {L"mdf_description", &mdf_description, 1024, 0},
        {L"mdf_syntax", &mdf_syntax, 256, 0},
        {L"mdf_model", &mdf_model, 4000, 0},
        {L"mdf_def_col_start", &mdf_def_col_start, 1, 0},
        {L"mdf_def_col_end", &mdf_def_col_end, 1, 0},
        {L"mdf_updated", &mdf_updated, 1, 0},
    };
}
} // namespace Quorvelant::Dao

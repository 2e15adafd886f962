/*
 * Builds the column bindings of a source-column row in select-list order. The first four names are
 * made from the stored prefix and the last three are fixed.
 */
#include "DaoLib/lineage/GetSourceColumnRow.h"

#include <utility>

namespace Quorvelant::Dao
{
GetSourceColumnRow::GetSourceColumnRow(std::wstring columnPrefixIn) : columnPrefix(std::move(columnPrefixIn)) {}

// With prefix lc, the first name is lc_src_table.
std::vector<Rdbms::ColumnBinding> GetSourceColumnRow::GetColumnBindings()
{
    return {
        {columnPrefix + L"_src_table", &src_table, 64, 0},
        {columnPrefix + L"_src_column", &src_column, 64, 0},
        {columnPrefix + L"_transform_code", &transform_code, 4000, 0},
        {columnPrefix + L"_connect_key", &connect_key, 1, 0},
        {L"smt_table_name", &smt_table_name, 64, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
        {L"lt_type", &lt_type, 1, 0},
    };
}
} // namespace Quorvelant::Dao

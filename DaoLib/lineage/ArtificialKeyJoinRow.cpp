/*
 * Builds the select list from the header and column prefixes kept at construction.
 */
#include "DaoLib/lineage/ArtificialKeyJoinRow.h"

#include <utility>

namespace Quorvelant::Dao
{
ArtificialKeyJoinRow::ArtificialKeyJoinRow(std::wstring headerPrefixIn, std::wstring columnPrefixIn)
    : headerPrefix(std::move(headerPrefixIn)), columnPrefix(std::move(columnPrefixIn))
{
}

std::vector<Rdbms::ColumnBinding> ArtificialKeyJoinRow::GetColumnBindings()
{
    // Widths 64, 256 and 4000 match the Text sizes in the row's column list.
    return {
        {columnPrefix + L"_col_name", &col_name, 64, 0},
        {columnPrefix + L"_data_type", &data_type, 256, 0},
        {headerPrefix + L"_artificial_seq", &artificial_seq, 4000, 0},
    };
}
} // namespace Quorvelant::Dao

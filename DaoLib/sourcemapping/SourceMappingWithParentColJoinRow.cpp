/*
 * Binds the parent column fields under names built from the parent's prefix, so prefix pc gives
 * pc_col_name and pc_col_key, while oo_type_key keeps its own name. The mapping's column row
 * bindings are moved in after these.
 */
#include "DaoLib/sourcemapping/SourceMappingWithParentColJoinRow.h"

#include <utility>

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingWithParentColJoinRow::GetColumnBindings(const std::wstring& prefix)
{
    std::vector<Rdbms::ColumnBinding> bindings{
        {prefix + L"_col_name", &col_name, 64, 0},
        {prefix + L"_col_key", &col_key, 1, 0},
        {prefix + L"_display_name", &display_name, 256, 0},
        {prefix + L"_data_type", &data_type, 256, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
    };
    for (Rdbms::ColumnBinding& binding : mapping.GetColumnBindings())
        bindings.push_back(std::move(binding));
    return bindings;
}
} // namespace Quorvelant::Dao

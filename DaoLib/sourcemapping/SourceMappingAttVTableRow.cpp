/*
 * Binds the version number first, then every column of the live att row, matching the select list
 * used for versioned copies.
 */
#include "DaoLib/sourcemapping/SourceMappingAttVTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingAttVTableRow::GetColumnBindings()
{
    std::vector<Rdbms::ColumnBinding> bindings{{L"sma_version_no", &sma_version_no, 1, 0}};
    for (Rdbms::ColumnBinding& binding : SourceMappingAttTableRow::GetColumnBindings())
        bindings.push_back(std::move(binding));
    return bindings;
}
} // namespace Quorvelant::Dao

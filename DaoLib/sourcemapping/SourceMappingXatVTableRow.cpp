/*
 * Builds the binding list with smx_version_no first, then moves in each of the live xat row's
 * bindings after it.
 */
#include "DaoLib/sourcemapping/SourceMappingXatVTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingXatVTableRow::GetColumnBindings()
{
    std::vector<Rdbms::ColumnBinding> bindings{{L"smx_version_no", &smx_version_no, 1, 0}};
    for (Rdbms::ColumnBinding& binding : SourceMappingXatTableRow::GetColumnBindings())
        bindings.push_back(std::move(binding));
    return bindings;
}
} // namespace Quorvelant::Dao

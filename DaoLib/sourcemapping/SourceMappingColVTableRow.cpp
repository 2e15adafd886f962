/*
 * Binds a stored-version row: smc_version_no first, then every live-row binding moved in behind
 * it, matching the version row's column order.
 */
#include "DaoLib/sourcemapping/SourceMappingColVTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingColVTableRow::GetColumnBindings()
{
    std::vector<Rdbms::ColumnBinding> bindings{{L"smc_version_no", &smc_version_no, 1, 0}};
    for (Rdbms::ColumnBinding& binding : SourceMappingColTableRow::GetColumnBindings())
        bindings.push_back(std::move(binding));
    return bindings;
}
} // namespace Quorvelant::Dao

/*
 * Builds the version tab row's bindings with smt_version_no first, then moves in each of the live
 * tab row's bindings after it.
 */
#include "DaoLib/sourcemapping/SourceMappingTabVTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingTabVTableRow::GetColumnBindings()
{
    std::vector<Rdbms::ColumnBinding> bindings{{L"smt_version_no", &smt_version_no, 1, 0}};
    for (Rdbms::ColumnBinding& binding : SourceMappingTabTableRow::GetColumnBindings())
        bindings.push_back(std::move(binding));
    return bindings;
}
} // namespace Quorvelant::Dao

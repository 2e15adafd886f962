/*
 * Binds the three key columns of a parent table row under names built from the given prefix;
 * prefix p gives p_obj_key.
 */
#include "DaoLib/sourcemapping/SourceMappingParentTabTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingParentTabTableRow::GetColumnBindings(const std::wstring& prefix)
{
    return {{prefix + L"_obj_key", &obj_key, 1, 0},
            {prefix + L"_build_key", &build_key, 1, 0},
            {prefix + L"_update_key", &update_key, 1, 0}};
}
} // namespace Quorvelant::Dao

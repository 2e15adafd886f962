/*
 * Binds the single index column that the used-name searches return, as a Long of length 1.
 */
#include "DaoLib/sourcemapping/SourceMappingTabTableUsedNameRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingTabTableUsedNameRow::GetColumnBindings()
{
    return {
        {L"source_mapping_array_index", &source_mapping_array_index, 1, 0},
    };
}
} // namespace Quorvelant::Dao

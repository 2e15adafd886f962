/*
 * Binds the one Long column of an orphan att row by its SQL name, with length 1.
 */
#include "DaoLib/sourcemapping/SourceMappingTabTableOrphanAttRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingTabTableOrphanAttRow::GetColumnBindings()
{
    return {
        {L"sma_source_mapping_key", &sma_source_mapping_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

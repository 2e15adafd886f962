/*
 * Binds the one Long column of an orphan xat row by its SQL name, with length 1.
 */
#include "DaoLib/sourcemapping/SourceMappingTabTableOrphanXatRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingTabTableOrphanXatRow::GetColumnBindings()
{
    return {
        {L"smx_source_mapping_key", &smx_source_mapping_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

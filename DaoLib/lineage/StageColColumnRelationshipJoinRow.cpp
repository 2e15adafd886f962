/*
 * Binds the related column key, name, display name, key type and relationship type by column name,
 * with the header's buffer sizes.
 */
#include "DaoLib/lineage/StageColColumnRelationshipJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> StageColColumnRelationshipJoinRow::GetColumnBindings()
{
    return {
        {L"cr_rel_col_key", &cr_rel_col_key, 1, 0},     {L"sc_col_name", &sc_col_name, 64, 0},
        {L"sc_display_name", &sc_display_name, 256, 0}, {L"sc_key_type", &sc_key_type, 1, 0},
        {L"cr_rel_type", &cr_rel_type, 1, 0},
    };
}
} // namespace Quorvelant::Dao

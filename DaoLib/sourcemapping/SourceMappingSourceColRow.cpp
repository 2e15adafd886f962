/*
 * Binds the source table, source column, object type and parent column key to their members by
 * column name; the texts take 64.
 */
#include "DaoLib/sourcemapping/SourceMappingSourceColRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingSourceColRow::GetColumnBindings()
{
    return {
        {L"smc_src_table", &smc_src_table, 64, 0},
        {L"smc_src_column", &smc_src_column, 64, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
        {L"smc_parent_col_key", &smc_parent_col_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

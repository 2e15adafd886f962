/*
 * Binds each column of a parent-join row to its member by column name; the two text columns take
 * 64, the numbers 1.
 */
#include "DaoLib/sourcemapping/SourceMappingParentJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingParentJoinRow::GetColumnBindings()
{
    return {
        {L"smt_source_mapping_key", &smt_source_mapping_key, 1, 0},
        {L"smt_parent_obj_key", &smt_parent_obj_key, 1, 0},
        {L"smt_table_name", &smt_table_name, 64, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
        {L"oo_name", &oo_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Binds each field to the column of the same name, in the header's order: the mapping key as a
 * Long of width 1, then the six custom texts as text of width 4000.
 */
#include "DaoLib/sourcemapping/SourceMappingXatTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingXatTableRow::GetColumnBindings()
{
    return {
        {L"smx_source_mapping_key", &smx_source_mapping_key, 1, 0},
        {L"smx_custom_gen_spec", &smx_custom_gen_spec, 4000, 0},
        {L"smx_custom_gen_spec_extend_1", &smx_custom_gen_spec_extend_1, 4000, 0},
        {L"smx_custom_gen_spec_extend_2", &smx_custom_gen_spec_extend_2, 4000, 0},
        {L"smx_custom_where", &smx_custom_where, 4000, 0},
        {L"smx_custom_where_extend_1", &smx_custom_where_extend_1, 4000, 0},
        {L"smx_custom_where_extend_2", &smx_custom_where_extend_2, 4000, 0},
    };
}
} // namespace Quorvelant::Dao

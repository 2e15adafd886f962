/*
 * Binds each column of a qv_source_mapping_att row to its member by name, with a size of 1 for the
 * key columns and 4000 for the text columns, matching the column list declared in the row's
 * header.
 */
#include "DaoLib/sourcemapping/SourceMappingAttTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingAttTableRow::GetColumnBindings()
{
    // The order here is the row's column order; SourceMappingAttVTableRow appends these bindings
    // after its own version column, so reordering them here also reorders the version row.
    return {
        {L"sma_source_mapping_key", &sma_source_mapping_key, 1, 0},
        {L"sma_gen_spec_extend_1", &sma_gen_spec_extend_1, 4000, 0},
        {L"sma_gen_spec_extend_2", &sma_gen_spec_extend_2, 4000, 0},
        {L"sma_where_extend_1", &sma_where_extend_1, 4000, 0},
        {L"sma_where_extend_2", &sma_where_extend_2, 4000, 0},
        {L"sma_build_parameter", &sma_build_parameter, 4000, 0},
        {L"sma_autoadd_1", &sma_autoadd_1, 4000, 0},
        {L"sma_autoadd_2", &sma_autoadd_2, 4000, 0},
        {L"sma_autoadd_3", &sma_autoadd_3, 4000, 0},
        {L"sma_autoadd_4", &sma_autoadd_4, 4000, 0},
        {L"sma_autoadd_5", &sma_autoadd_5, 4000, 0},
        {L"sma_autoadd_proc", &sma_autoadd_proc, 4000, 0},
        {L"sma_update_template_key", &sma_update_template_key, 1, 0},
        {L"sma_custom_template_key", &sma_custom_template_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

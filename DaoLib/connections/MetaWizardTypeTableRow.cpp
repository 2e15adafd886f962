/*
 * Binds the data-type rule row's buffers to their columns. Each entry gives the column name, the
 * address of the member that holds its value, a width and a 0.
 */
#include "DaoLib/connections/MetaWizardTypeTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaWizardTypeTableRow::GetColumnBindings()
{
    // The widths repeat the ones in the header's YVD_COLUMNS list: 1 for each number and
    // one-character flag, and 256, 4000 or 64 for the longer texts. A column whose width changes
    // needs the same change in both places.
    return {
        {L"mwt_wizard_set_key", &mwt_wizard_set_key, 1, 0},
        {L"mwt_wizard_key", &mwt_wizard_key, 1, 0},
        {L"mwt_data_type_in", &mwt_data_type_in, 256, 0},
        {L"mwt_order", &mwt_order, 1, 0},
        {L"mwt_active_flag", &mwt_active_flag, 1, 0},
        {L"mwt_data_type_out", &mwt_data_type_out, 256, 0},
        {L"mwt_transform_type", &mwt_transform_type, 1, 0},
        {L"mwt_transform_model", &mwt_transform_model, 4000, 0},
        {L"mwt_transform_code", &mwt_transform_code, 4000, 0},
        {L"mwt_attributes", &mwt_attributes, 4000, 0},
        {L"mwt_nulls", &mwt_nulls, 1, 0},
        {L"mwt_numeric", &mwt_numeric, 1, 0},
        {L"mwt_additive", &mwt_additive, 1, 0},
        {L"mwt_collation_out", &mwt_collation_out, 256, 0},
        {L"mwt_format_out", &mwt_format_out, 64, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Binds each qv_meta_wizard_name column to its field in the row's order; text widths are 64 for
 * the names, 256 for the display name and 4000 for attributes.
 */
#include "DaoLib/connections/MetaWizardNameTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaWizardNameTableRow::GetColumnBindings()
{
    return {
        {L"mwn_wizard_set_key", &mwn_wizard_set_key, 1, 0},
        {L"mwn_wizard_key", &mwn_wizard_key, 1, 0},
        {L"mwn_name_in", &mwn_name_in, 64, 0},
        {L"mwn_order", &mwn_order, 1, 0},
        {L"mwn_active_flag", &mwn_active_flag, 1, 0},
        {L"mwn_name_out", &mwn_name_out, 64, 0},
        {L"mwn_display_name_out", &mwn_display_name_out, 256, 0},
        {L"mwn_attributes", &mwn_attributes, 4000, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Binds the set key, the name at width 64 and the description at width 4000, in that order.
 */
#include "DaoLib/connections/MetaWizardSetTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaWizardSetTableRow::GetColumnBindings()
{
    return {
        {L"mws_wizard_set_key", &mws_wizard_set_key, 1, 0},
        {L"mws_name", &mws_name, 64, 0},
        {L"mws_description", &mws_description, 4000, 0},
    };
}
} // namespace Quorvelant::Dao

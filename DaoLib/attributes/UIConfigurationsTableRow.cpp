/*
 * Binds the four qv_ui_config columns without the document; UIConfigurationsJsonTableRow appends
 * that column to these.
 */
#include "DaoLib/attributes/UIConfigurationsTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> UIConfigurationsTableRow::GetColumnBindings()
{
    return {
        {L"uc_key", &uc_key, 1, 0},
        {L"uc_name", &uc_name, 64, 0},
        {L"uc_type", &uc_type, 64, 0},
        {L"uc_description", &uc_description, 256, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Takes UIConfigurationsTableRow's four bindings and appends uc_config_json at width 40000, so the
 * document always comes last.
 */
#include "DaoLib/attributes/UIConfigurationsJsonTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> UIConfigurationsJsonTableRow::GetColumnBindings()
{
    std::vector<Rdbms::ColumnBinding> bindings = UIConfigurationsTableRow::GetColumnBindings();
    bindings.push_back({L"uc_config_json", &uc_config_json, 40000, 0});
    return bindings;
}
} // namespace Quorvelant::Dao

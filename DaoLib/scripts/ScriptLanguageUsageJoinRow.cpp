/*
 * Column bindings of a usage row: the language's columns first, then three usage columns named
 * after the query's aliases.
 */
#include "DaoLib/scripts/ScriptLanguageUsageJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ScriptLanguageUsageJoinRow::GetColumnBindings()
{
    std::vector<Rdbms::ColumnBinding> bindings = ScriptLanguageTableRow::GetColumnBindings();
    // These names must equal the aliases in the usage query.
    bindings.push_back({L"usage_obj_key", &usage_obj_key, 1, 0});
    bindings.push_back({L"usage_obj_type", &usage_obj_type, 1, 0});
    bindings.push_back({L"usage_obj_name", &usage_obj_name, 64, 0});
    return bindings;
}
} // namespace Quorvelant::Dao

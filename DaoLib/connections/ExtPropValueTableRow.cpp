/*
 * Binds the definition key, object key and value by column name; the 4000 width matches the
 * header.
 */
#include "DaoLib/connections/ExtPropValueTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ExtPropValueTableRow::GetColumnBindings()
{
    return {
        {L"epv_def_key", &epv_def_key, 1, 0},
        {L"epv_obj_key", &epv_obj_key, 1, 0},
        {L"epv_value", &epv_value, 4000, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Lists the bindings in select-list order, with sizes matching the row's column definitions: 1, 1
 * and 64 for col_name.
 */
#include "DaoLib/organisation/ObjIndexColTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ObjIndexColTableRow::GetColumnBindings()
{
    return {
        {L"obj_key", &obj_key, 1, 0},
        {L"col_key", &col_key, 1, 0},
        {L"col_name", &col_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

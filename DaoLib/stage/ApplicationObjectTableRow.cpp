/*
 * Binds the application key as a Long and the object and action as text columns of width 64.
 */
#include "DaoLib/stage/ApplicationObjectTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ApplicationObjectTableRow::GetColumnBindings()
{
    return {
        {L"ao_app_key", &ao_app_key, 1, 0},
        {L"ao_object", &ao_object, 64, 0},
        {L"ao_action", &ao_action, 64, 0},
    };
}
} // namespace Quorvelant::Dao

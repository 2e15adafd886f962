/*
 * Binds the four mapping values by name to their row members, each a Long of size 1 as the header
 * declares.
 */
#include "DaoLib/stage/DisabledLoadTypeMappingsTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> DisabledLoadTypeMappingsTableRow::GetColumnBindings()
{
    return {
        {L"ta_val_1", &ta_val_1, 1, 0},
        {L"ta_val_2", &ta_val_2, 1, 0},
        {L"ta_val_3", &ta_val_3, 1, 0},
        {L"ta_val_4", &ta_val_4, 1, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Binds the five qv_meta_names columns to their members in member order, with mn_default one
 * character long and mn_name 256.
 */
#include "DaoLib/objects/MetaNamesTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaNamesTableRow::GetColumnBindings()
{
    return {
        {L"mn_object", &mn_object, 64, 0},   {L"mn_default", &mn_default, 1, 0}, {L"mn_prefix", &mn_prefix, 64, 0},
        {L"mn_postfix", &mn_postfix, 64, 0}, {L"mn_name", &mn_name, 256, 0},
    };
}
} // namespace Quorvelant::Dao

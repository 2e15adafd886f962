/*
 * Binds the single jc_src_table text column, length 64, that GetSourceTables selects.
 */
#include "DaoLib/lineage/JoinColTableSourceRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> JoinColTableSourceRow::GetColumnBindings()
{
    return {
        {L"jc_src_table", &jc_src_table, 64, 0},
    };
}
} // namespace Quorvelant::Dao

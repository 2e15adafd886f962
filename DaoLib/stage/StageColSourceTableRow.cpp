/*
 * Binds the source table name and the matched object's type key by column name.
 */
#include "DaoLib/stage/StageColSourceTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> StageColSourceTableRow::GetColumnBindings()
{
    return {
        {L"sc_src_table", &sc_src_table, 64, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
    };
}
} // namespace Quorvelant::Dao

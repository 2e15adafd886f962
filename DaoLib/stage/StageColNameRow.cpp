/*
 * Binds the three result columns to the row's fields by name, with the sizes the header declares.
 */
#include "DaoLib/stage/StageColNameRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> StageColNameRow::GetColumnBindings()
{
    return {
        {L"oo_type_key", &oo_type_key, 1, 0},
        {L"oo_name", &oo_name, 64, 0},
        {L"sc_col_name", &sc_col_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

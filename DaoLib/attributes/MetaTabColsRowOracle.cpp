/*
 * Binds Oracle's TABLE_NAME and COLUMN_NAME to the row's fields, each with width 30.
 */
#include "DaoLib/attributes/MetaTabColsRowOracle.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaTabColsRowOracle::GetColumnBindings()
{
    return {
        {L"TABLE_NAME", &table_name, 30, 0},
        {L"COLUMN_NAME", &column_name, 30, 0},
    };
}
} // namespace Quorvelant::Dao

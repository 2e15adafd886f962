/*
 * Binds the DB2 catalogue's TABNAME and COLNAME to the row's fields, width 128 each.
 */
#include "DaoLib/attributes/MetaTabColsRowDb2.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaTabColsRowDb2::GetColumnBindings()
{
    return {
        {L"TABNAME", &table_name, 128, 0},
        {L"COLNAME", &column_name, 128, 0},
    };
}
} // namespace Quorvelant::Dao

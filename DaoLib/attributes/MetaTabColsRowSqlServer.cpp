/*
 * Binds SQL Server's TABLE_NAME and COLUMN_NAME to the row's fields, each with width 128.
 */
#include "DaoLib/attributes/MetaTabColsRowSqlServer.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaTabColsRowSqlServer::GetColumnBindings()
{
    return {
        {L"TABLE_NAME", &table_name, 128, 0},
        {L"COLUMN_NAME", &column_name, 128, 0},
    };
}
} // namespace Quorvelant::Dao

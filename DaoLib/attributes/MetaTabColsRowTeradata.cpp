/*
 * Binds Teradata's TableName and ColumnName to the row's fields, each with width 30.
 */
#include "DaoLib/attributes/MetaTabColsRowTeradata.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaTabColsRowTeradata::GetColumnBindings()
{
    return {
        {L"TableName", &table_name, 30, 0},
        {L"ColumnName", &column_name, 30, 0},
    };
}
} // namespace Quorvelant::Dao

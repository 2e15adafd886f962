/*
 * Binds mt_name, mt_schema, mt_table and mt_version to this row's members, with the widths from
 * the header's list.
 */
#include "DaoLib/objects/MetaTablesTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaTablesTableRow::GetColumnBindings()
{
    return {
        {L"mt_name", &mt_name, 64, 0},
        {L"mt_schema", &mt_schema, 64, 0},
        {L"mt_table", &mt_table, 64, 0},
        {L"mt_version", &mt_version, 1, 0},
    };
}
} // namespace Quorvelant::Dao

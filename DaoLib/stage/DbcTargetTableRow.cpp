/*
 * Binds each qv_dbc_target column by name to its row member, in header order and with the header's
 * sizes, such as 64 for dt_name and 4000 for dt_tgt_attributes.
 */
#include "DaoLib/stage/DbcTargetTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> DbcTargetTableRow::GetColumnBindings()
{
    return {
        {L"dt_target_key", &dt_target_key, 1, 0},   {L"dt_name", &dt_name, 64, 0},
        {L"dt_connect_key", &dt_connect_key, 1, 0}, {L"dt_database", &dt_database, 1024, 0},
        {L"dt_schema", &dt_schema, 1024, 0},        {L"dt_work_url", &dt_work_url, 1024, 0},
        {L"dt_work_dir", &dt_work_dir, 1024, 0},    {L"dt_tgt_attributes", &dt_tgt_attributes, 4000, 0},
    };
}
} // namespace Quorvelant::Dao

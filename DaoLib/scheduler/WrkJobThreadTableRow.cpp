/*
 * Binds each of the five qv_wrk_job_thread columns by name to its row member, with the width its
 * column declaration gives.
 */
#include "DaoLib/scheduler/WrkJobThreadTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> WrkJobThreadTableRow::GetColumnBindings()
{
    return {
        {L"wjt_job_key", &wjt_job_key, 1, 0}, {L"wjt_sequence", &wjt_sequence, 1, 0},
        {L"wjt_thread", &wjt_thread, 1, 0},   {L"wjt_sid", &wjt_sid, 1, 0},
        {L"wjt_serial", &wjt_serial, 1, 0},
    };
}
} // namespace Quorvelant::Dao

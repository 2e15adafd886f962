/*
 * Binds the two script-line columns to their row members: the line number, and the line text with
 * width 4000.
 */
#include "DaoLib/scheduler/WrkTaskScrLineTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> WrkTaskScrLineTableRow::GetColumnBindings()
{
    return {
        {L"wtsl_line_no", &wtsl_line_no, 1, 0},
        {L"wtsl_line", &wtsl_line, 4000, 0},
    };
}
} // namespace Quorvelant::Dao

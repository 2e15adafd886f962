#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One thread of a job run, in qv_wrk_job_thread.
class WrkJobThreadTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjt_job_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjt_sequence;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjt_thread;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjt_sid;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> wjt_serial;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

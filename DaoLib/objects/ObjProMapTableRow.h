#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_obj_pro_map: a project assignment of an object, a job or a parameter.
class ObjProMapTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> opm_project_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> opm_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> opm_job_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> opm_parameter_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

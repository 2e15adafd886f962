#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_obj_pro_map: a project assignment of an object, a job or a parameter.
class ObjProMapTableRow
{
public:
#define YVD_COLUMNS(COLUMN)          \
    COLUMN(opm_project_key, Long, 1) \
    COLUMN(opm_obj_key, Long, 1)     \
    COLUMN(opm_job_key, Long, 1)     \
    COLUMN(opm_parameter_name, Text, 256)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

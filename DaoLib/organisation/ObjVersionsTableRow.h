#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_obj_versions: a saved version of a repository object.
class ObjVersionsTableRow
{
public:
#define YVD_COLUMNS(COLUMN)                   \
    COLUMN(ov_version_no, Long, 1)            \
    COLUMN(ov_obj_key, Long, 1)               \
    COLUMN(ov_obj_name, Text, 64)             \
    COLUMN(ov_obj_type_key, Long, 1)          \
    COLUMN(ov_version_description, Text, 256) \
    COLUMN(ov_version_detail, Text, 4000)     \
    COLUMN(ov_creation_date, Timestamp, 1)    \
    COLUMN(ov_retain_till_date, Timestamp, 1) \
    COLUMN(ov_target_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

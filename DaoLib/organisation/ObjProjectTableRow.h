#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_obj_project: a project of objects.
class ObjProjectTableRow
{
public:
#define YVD_COLUMNS(COLUMN)          \
    COLUMN(op_project_key, Long, 1)  \
    COLUMN(op_description, Text, 64) \
    COLUMN(op_active, Text, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS

    // Whether op_active is "Y" in any letter case; NULL and anything else are inactive.
    bool IsActive() const;
};
} // namespace Quorvelant::Dao

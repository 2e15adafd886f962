/*
 * Defines the eight-column row type read from qv_obj_object.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_obj_object, the object catalogue.
class ObjObjectTableRow
{
public:
// The same names, order and widths appear in GetColumnBindings, so a change here must be made
// there too.
#define YVD_COLUMNS(COLUMN)         \
    COLUMN(oo_obj_key, Long, 1)     \
    COLUMN(oo_name, Text, 64)       \
    COLUMN(oo_type_key, Long, 1)    \
    COLUMN(oo_group_key, Long, 1)   \
    COLUMN(oo_project_key, Long, 1) \
    COLUMN(oo_schema, Text, 64)     \
    COLUMN(oo_active, Text, 1)      \
    COLUMN(oo_target_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_object_attributes_v: an object's attribute set as it was in one version.
class ObjectAttributesVTableRow
{
public:
#define YVD_COLUMNS(COLUMN)                                                                    \
    COLUMN(oat_version_no, Long, 1)                                                            \
    COLUMN(oat_obj_key, Long, 1)                                                               \
    COLUMN(oat_att_type, Text, 64)                                                             \
    /* As wide as the live table's, so that every live text can be read back from its copy. */ \
    COLUMN(oat_att_values_json, Text, 40000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

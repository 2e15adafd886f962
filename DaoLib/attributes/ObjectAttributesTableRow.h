#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_object_attributes: one attribute set of an object, a JSON text under an attribute type.
class ObjectAttributesTableRow
{
public:
#define YVD_COLUMNS(COLUMN)        \
    COLUMN(oat_obj_key, Long, 1)   \
    COLUMN(oat_att_type, Text, 64) \
    COLUMN(oat_att_values_json, Text, 40000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/attributes/ObjectAttributesTableRow.h"
#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_object_attributes_v: the version number, then an object's attribute set as it was in that
// version (as wide as the live row, so that every live text can be read back from its copy).
class ObjectAttributesVTableRow : public ObjectAttributesTableRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(oat_version_no, Long, 1)
    YVD_ROW_COLUMNS_BEFORE(YVD_COLUMNS, ObjectAttributesTableRow);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_object_attributes_v: an object's attribute set as it was in one version.
class ObjectAttributesVTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oat_version_no;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oat_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oat_att_type;
    // As wide as the live table's, so that every live text can be read back from its copy.
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oat_att_values_json;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_object_attributes: one attribute set of an object, a JSON text under an attribute type.
class ObjectAttributesTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oat_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oat_att_values_json;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oat_att_type;

    // Bound in column order: key, type, JSON.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

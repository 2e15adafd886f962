#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_column_attributes: one attribute set of a column, a JSON text under an attribute type.
class ColumnAttributesTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ca_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ca_col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ca_att_values_json;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ca_att_type;

    // Bound in column order: the keys, type, JSON.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

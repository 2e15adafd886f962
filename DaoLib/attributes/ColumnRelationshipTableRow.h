#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_column_relationship: a column of an object related to another column of the same object.
class ColumnRelationshipTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cr_rel_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_order;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_rel_col_key;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

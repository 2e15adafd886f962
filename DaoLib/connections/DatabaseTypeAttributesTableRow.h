#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_database_type_attributes: one part of an attribute value of a database type.
class DatabaseTypeAttributesTableRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dta_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dta_part_number;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> dta_db_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dta_value;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

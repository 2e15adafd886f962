#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One disabled load-type mapping: four numbers, kept in a qv_table_attributes row of kind 'Y'.
class DisabledLoadTypeMappingsTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_1;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_2;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_3;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_4;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

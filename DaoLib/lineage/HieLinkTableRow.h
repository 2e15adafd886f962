#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_hie_link: a child column and its parent column in a hierarchy.
class HieLinkTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> hl_hie_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> hl_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> hl_child_col_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> hl_parent_col_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

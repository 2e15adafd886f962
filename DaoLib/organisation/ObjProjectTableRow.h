#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_obj_project: a project of objects.
class ObjProjectTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> op_project_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> op_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> op_active;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();

    // Whether op_active is "Y" in any letter case; NULL and anything else are inactive.
    bool IsActive() const;
};
} // namespace Quorvelant::Dao

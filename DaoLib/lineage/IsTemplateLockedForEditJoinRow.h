#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// The user who holds a template for editing.
class IsTemplateLockedForEditJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> th_user_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ua_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

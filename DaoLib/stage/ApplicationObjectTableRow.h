#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One entry of qv_app_obj: an object and an action of an application.
class ApplicationObjectTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ao_app_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ao_object;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ao_action;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

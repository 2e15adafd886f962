#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_obj_checkout: a check-out of a repository object. The check-out password is not part of it;
// ObjCheckoutTable::GetCheckoutPassword reads it on its own.
class ObjCheckoutTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oc_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oc_user_key;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> oc_checkout_date;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> oc_checkout_till;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oc_checkout_by;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oc_checkout_reason;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oc_checkout_contact;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oc_checkout_flags;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

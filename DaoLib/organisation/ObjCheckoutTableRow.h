#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_obj_checkout: a check-out of a repository object. The check-out password is not part of it;
// ObjCheckoutTable::GetCheckoutPassword reads it on its own.
class ObjCheckoutTableRow
{
public:
#define YVD_COLUMNS(COLUMN)                 \
    COLUMN(oc_obj_key, Long, 1)             \
    COLUMN(oc_user_key, Long, 1)            \
    COLUMN(oc_checkout_date, Timestamp, 1)  \
    COLUMN(oc_checkout_till, Timestamp, 1)  \
    COLUMN(oc_checkout_by, Text, 64)        \
    COLUMN(oc_checkout_reason, Text, 4000)  \
    COLUMN(oc_checkout_contact, Text, 4000) \
    COLUMN(oc_checkout_flags, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// The user who holds a template for editing.
class IsTemplateLockedForEditJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)      \
    COLUMN(th_user_key, Long, 1) \
    COLUMN(ua_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

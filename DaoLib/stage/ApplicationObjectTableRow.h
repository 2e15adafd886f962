#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One entry of qv_app_obj: an object and an action of an application.
class ApplicationObjectTableRow
{
public:
#define YVD_COLUMNS(COLUMN)     \
    COLUMN(ao_app_key, Long, 1) \
    COLUMN(ao_object, Text, 64) \
    COLUMN(ao_action, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

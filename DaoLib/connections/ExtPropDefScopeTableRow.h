#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_ext_prop_def_scope: a definition enabled for a scope.
class ExtPropDefScopeTableRow
{
public:
#define YVD_COLUMNS(COLUMN)       \
    COLUMN(epds_def_key, Long, 1) \
    COLUMN(epds_scope_id, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

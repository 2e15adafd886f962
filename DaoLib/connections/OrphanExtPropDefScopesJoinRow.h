#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One key of an orphaned link of qv_ext_prop_def_scope: a definition key or a scope id, as the query selects.
class OrphanExtPropDefScopesJoinRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(eps_id, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One scope of qv_ext_prop_scope and, as Ticked, the id of its link to a given definition (NULL when the
// definition is not linked to it).
class AllExtendedPropertyScopesJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> eps_id;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> eps_con_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> eps_obj_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> eps_db_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> epds_scope_id;

    // Bind order and column numbers, in member order; the statement writes its own select list.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

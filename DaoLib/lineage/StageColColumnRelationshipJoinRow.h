#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A related column of a stage column, with its name, display name and key type.
class StageColColumnRelationshipJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_rel_col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_col_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_display_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_key_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cr_rel_type;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of dss_parameter: a named parameter with its value, comments and one-character type.
class DssParameterTableRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dss_parameter_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dss_parameter_value;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dss_parameter_comments;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dss_parameter_type;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

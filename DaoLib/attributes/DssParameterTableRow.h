#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of dss_parameter: a named parameter with its value, comments and one-character type.
class DssParameterTableRow
{
public:
#define YVD_COLUMNS(COLUMN)                   \
    COLUMN(dss_parameter_name, Text, 256)     \
    COLUMN(dss_parameter_value, Text, 4000)   \
    COLUMN(dss_parameter_comments, Text, 256) \
    COLUMN(dss_parameter_type, Text, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

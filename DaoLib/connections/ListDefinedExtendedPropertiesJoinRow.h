#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A definition and an object that carries a value for it where the definition is enabled for the object.
class ListDefinedExtendedPropertiesJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)                          \
    COLUMN(epd_variable_name, Text, 64)              \
    COLUMN(epd_display_name, Text, 64)               \
    COLUMN(oo_type_key, Long, 1, L"obj.oo_type_key") \
    COLUMN(oo_name, Text, 64, L"obj.oo_name")
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

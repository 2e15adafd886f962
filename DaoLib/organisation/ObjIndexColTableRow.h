#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One primary-index column of an object: its object key, column key and name, read from the column table of
// the object's type. The select list names the columns with that table's prefix; the bindings go by
// position.
class ObjIndexColTableRow
{
public:
#define YVD_COLUMNS(COLUMN)  \
    COLUMN(obj_key, Long, 1) \
    COLUMN(col_key, Long, 1) \
    COLUMN(col_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

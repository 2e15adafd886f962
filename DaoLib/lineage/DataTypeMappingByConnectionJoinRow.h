/*
 * Declares the row of the connection and mapping-set join, with its members generated from one
 * column list.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A connection with its data-type mapping set.
class DataTypeMappingByConnectionJoinRow
{
public:
// The mws_ columns read NULL when the outer join finds no set, so their indicators are checked
// before their values.
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(dc_obj_key, Long, 1)         \
    COLUMN(dc_name, Text, 64)           \
    COLUMN(dc_type, Text, 1)            \
    COLUMN(dc_method, Text, 64)         \
    COLUMN(dc_database_id, Text, 1024)  \
    COLUMN(dc_attributes, Text, 4000)   \
    COLUMN(dc_db_type_ind, Long, 1)     \
    COLUMN(mws_wizard_set_key, Long, 1) \
    COLUMN(mws_name, Text, 64)          \
    COLUMN(mws_description, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

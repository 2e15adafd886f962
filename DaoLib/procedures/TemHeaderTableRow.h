/*
 * Declares a template header row through an X-macro. Each COLUMN entry gives a column name, its
 * kind and a size, and YVD_ROW_COLUMNS expands the list into the members whose addresses
 * GetColumnBindings returns.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_tem_header: a template header.
class TemHeaderTableRow
{
public:
// A column added here also needs a binding in GetColumnBindings. The macro is undefined right
// after use so that the next row header can define its own list.
#define YVD_COLUMNS(COLUMN)                                                                   \
    COLUMN(th_obj_key, Long, 1)                                                               \
    COLUMN(th_name, Text, 64)                                                                 \
    COLUMN(th_purpose, Text, 4000)                                                            \
    COLUMN(th_type, Text, 1)                                                                  \
    COLUMN(th_created, Timestamp, 1)                                                          \
    COLUMN(th_updated, Timestamp, 1)                                                          \
    COLUMN(th_author, Text, 64)                                                               \
    /* The repository user who holds the template for editing; NULL or 0 when nobody does. */ \
    COLUMN(th_user_key, Long, 1)                                                              \
    COLUMN(th_status, Text, 64)                                                               \
    COLUMN(th_script_language_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

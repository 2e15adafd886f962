/*
 * Describes one qv_table_attributes row as a column list that YVD_ROW_COLUMNS expands inside the
 * class. The list holds an object key and a kind, followed by twelve texts, twelve indicators and
 * twelve numbers. TableAttributesTable numbers these columns 1 to 12, in the same order as its
 * ta_text, ta_ind and ta_val arrays, and builds its select column lists from this class.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_table_attributes: twelve texts, indicators and numbers whose meaning the row's kind
// (ta_type) gives.
class TableAttributesTableRow
{
public:
// Texts come before indicators, and indicators before numbers, which is the same order in which
// ForEachSetColumn writes set columns.
#define YVD_COLUMNS(COLUMN)        \
    COLUMN(ta_obj_key, Long, 1)    \
    COLUMN(ta_type, Text, 1)       \
    COLUMN(ta_text_1, Text, 4000)  \
    COLUMN(ta_text_2, Text, 4000)  \
    COLUMN(ta_text_3, Text, 4000)  \
    COLUMN(ta_text_4, Text, 4000)  \
    COLUMN(ta_text_5, Text, 4000)  \
    COLUMN(ta_text_6, Text, 4000)  \
    COLUMN(ta_text_7, Text, 4000)  \
    COLUMN(ta_text_8, Text, 4000)  \
    COLUMN(ta_text_9, Text, 4000)  \
    COLUMN(ta_text_10, Text, 4000) \
    COLUMN(ta_text_11, Text, 4000) \
    COLUMN(ta_text_12, Text, 4000) \
    COLUMN(ta_ind_1, Text, 1)      \
    COLUMN(ta_ind_2, Text, 1)      \
    COLUMN(ta_ind_3, Text, 1)      \
    COLUMN(ta_ind_4, Text, 1)      \
    COLUMN(ta_ind_5, Text, 1)      \
    COLUMN(ta_ind_6, Text, 1)      \
    COLUMN(ta_ind_7, Text, 1)      \
    COLUMN(ta_ind_8, Text, 1)      \
    COLUMN(ta_ind_9, Text, 1)      \
    COLUMN(ta_ind_10, Text, 1)     \
    COLUMN(ta_ind_11, Text, 1)     \
    COLUMN(ta_ind_12, Text, 1)     \
    COLUMN(ta_val_1, Long, 1)      \
    COLUMN(ta_val_2, Long, 1)      \
    COLUMN(ta_val_3, Long, 1)      \
    COLUMN(ta_val_4, Long, 1)      \
    COLUMN(ta_val_5, Long, 1)      \
    COLUMN(ta_val_6, Long, 1)      \
    COLUMN(ta_val_7, Long, 1)      \
    COLUMN(ta_val_8, Long, 1)      \
    COLUMN(ta_val_9, Long, 1)      \
    COLUMN(ta_val_10, Long, 1)     \
    COLUMN(ta_val_11, Long, 1)     \
    COLUMN(ta_val_12, Long, 1)
    // Expands the list into the row's members. YVD_COLUMNS is undefined right after, so each row
    // class can define its own list under that name.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

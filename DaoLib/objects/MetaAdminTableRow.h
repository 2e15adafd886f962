/*
 * Declares the columns of a qv_meta_admin row as one X-macro list, where each COLUMN entry gives a
 * column name, its value kind and a length. The twelve texts have length 4000. The one-character
 * type and indicators, and the twelve Long values, have length 1.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_meta_admin: a type code with twelve texts, indicators and values, stored as given.
class MetaAdminTableRow
{
public:
// The order of the entries is the order in which YVD_ROW_COLUMNS receives them. Keeping the text,
// indicator and value groups numbered 1 to 12 keeps each group's members in step by number.
#define YVD_COLUMNS(COLUMN)        \
    COLUMN(ma_type, Text, 1)       \
    COLUMN(ma_text_1, Text, 4000)  \
    COLUMN(ma_text_2, Text, 4000)  \
    COLUMN(ma_text_3, Text, 4000)  \
    COLUMN(ma_text_4, Text, 4000)  \
    COLUMN(ma_text_5, Text, 4000)  \
    COLUMN(ma_text_6, Text, 4000)  \
    COLUMN(ma_text_7, Text, 4000)  \
    COLUMN(ma_text_8, Text, 4000)  \
    COLUMN(ma_text_9, Text, 4000)  \
    COLUMN(ma_text_10, Text, 4000) \
    COLUMN(ma_text_11, Text, 4000) \
    COLUMN(ma_text_12, Text, 4000) \
    COLUMN(ma_ind_1, Text, 1)      \
    COLUMN(ma_ind_2, Text, 1)      \
    COLUMN(ma_ind_3, Text, 1)      \
    COLUMN(ma_ind_4, Text, 1)      \
    COLUMN(ma_ind_5, Text, 1)      \
    COLUMN(ma_ind_6, Text, 1)      \
    COLUMN(ma_ind_7, Text, 1)      \
    COLUMN(ma_ind_8, Text, 1)      \
    COLUMN(ma_ind_9, Text, 1)      \
    COLUMN(ma_ind_10, Text, 1)     \
    COLUMN(ma_ind_11, Text, 1)     \
    COLUMN(ma_ind_12, Text, 1)     \
    COLUMN(ma_val_1, Long, 1)      \
    COLUMN(ma_val_2, Long, 1)      \
    COLUMN(ma_val_3, Long, 1)      \
    COLUMN(ma_val_4, Long, 1)      \
    COLUMN(ma_val_5, Long, 1)      \
    COLUMN(ma_val_6, Long, 1)      \
    COLUMN(ma_val_7, Long, 1)      \
    COLUMN(ma_val_8, Long, 1)      \
    COLUMN(ma_val_9, Long, 1)      \
    COLUMN(ma_val_10, Long, 1)     \
    COLUMN(ma_val_11, Long, 1)     \
    COLUMN(ma_val_12, Long, 1)
    // The list macro is undefined right after this use, so other row headers can define their own
    // YVD_COLUMNS in the same translation unit.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

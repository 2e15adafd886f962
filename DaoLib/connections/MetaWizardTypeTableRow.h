/*
 * Declares the data-type rule row as a list of columns. YVD_ROW_COLUMNS expands the list into the
 * members whose addresses GetColumnBindings hands out.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_meta_wizard_type: a data-type rule of a data-type mapping set.
class MetaWizardTypeTableRow
{
public:
// Each entry gives a column name, its kind (Long or Text) and its width. The names must match the
// members bound in GetColumnBindings, and the macro is undefined right after use so that the next
// row class can define its own.
#define YVD_COLUMNS(COLUMN)                 \
    COLUMN(mwt_wizard_set_key, Long, 1)     \
    COLUMN(mwt_wizard_key, Long, 1)         \
    COLUMN(mwt_data_type_in, Text, 256)     \
    COLUMN(mwt_order, Long, 1)              \
    COLUMN(mwt_active_flag, Text, 1)        \
    COLUMN(mwt_data_type_out, Text, 256)    \
    COLUMN(mwt_transform_type, Text, 1)     \
    COLUMN(mwt_transform_model, Text, 4000) \
    COLUMN(mwt_transform_code, Text, 4000)  \
    COLUMN(mwt_attributes, Text, 4000)      \
    COLUMN(mwt_nulls, Text, 1)              \
    COLUMN(mwt_numeric, Text, 1)            \
    COLUMN(mwt_additive, Text, 1)           \
    COLUMN(mwt_collation_out, Text, 256)    \
    COLUMN(mwt_format_out, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

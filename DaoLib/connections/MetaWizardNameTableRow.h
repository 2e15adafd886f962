#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_meta_wizard_name: a name rule of a data-type mapping set.
class MetaWizardNameTableRow
{
public:
#define YVD_COLUMNS(COLUMN)                 \
    COLUMN(mwn_wizard_set_key, Long, 1)     \
    COLUMN(mwn_wizard_key, Long, 1)         \
    COLUMN(mwn_name_in, Text, 64)           \
    COLUMN(mwn_order, Long, 1)              \
    COLUMN(mwn_active_flag, Text, 1)        \
    COLUMN(mwn_name_out, Text, 64)          \
    COLUMN(mwn_display_name_out, Text, 256) \
    COLUMN(mwn_attributes, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

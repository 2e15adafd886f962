#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_meta_wizard_set: a set of data-type mapping rules.
class MetaWizardSetTableRow
{
public:
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(mws_wizard_set_key, Long, 1) \
    COLUMN(mws_name, Text, 64)          \
    COLUMN(mws_description, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

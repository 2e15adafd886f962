#pragma once

#include "DaoLib/core/RowColumns.h"
#include "DaoLib/scripts/ScriptLanguageTableRow.h"

#include <vector>

namespace Quorvelant::Dao
{
// A script language with one template or host script that uses it; the three usage members are NULL for
// a language that nothing uses.
class ScriptLanguageUsageJoinRow : public ScriptLanguageTableRow
{
public:
#define YVD_COLUMNS(COLUMN)                      \
    COLUMN(usage_obj_key, Long, 1)               \
    /* 4 for a template, 3 for a host script. */ \
    COLUMN(usage_obj_type, Long, 1)              \
    COLUMN(usage_obj_name, Text, 64)
    YVD_ROW_MEMBERS(YVD_COLUMNS)

    // The language's columns, then the usage's.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings()
    {
        return RowColumn::Join(ScriptLanguageTableRow::GetColumnBindings(), YVD_ROW_BINDINGS(YVD_COLUMNS));
    }
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

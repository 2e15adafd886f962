#pragma once

#include "DaoLib/scripts/ScriptLanguageTableRow.h"

namespace Quorvelant::Dao
{
// A script language with one template or host script that uses it; the three usage members are NULL for
// a language that nothing uses.
class ScriptLanguageUsageJoinRow : public ScriptLanguageTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> usage_obj_key;
    // 4 for a template, 3 for a host script.
    Rdbms::ScalarDataType<long, SQL_C_SLONG> usage_obj_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> usage_obj_name;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

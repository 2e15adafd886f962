#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <array>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The runner settings row of qv_table_attributes: twelve entries of a number and a short text, each of
// which may be NULL.
class ScriptProcRunnerTableRow
{
public:
    static constexpr size_t EntryCount = 12;
    static constexpr size_t TextWidth = 64;

    struct Entry
    {
        Rdbms::ScalarDataType<long, SQL_C_SLONG> value;
        Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> text;
    };

    // Entry 1 first.
    std::array<Entry, EntryCount> entries;

    // ta_val_1 to ta_val_12, then ta_text_1 to ta_text_12.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();

    // True when all 24 members are NULL: only such a row means "no runner settings". Throws "Data is not
    // valid" for a member whose length indicator is invalid.
    bool IsEmpty() const;
    // The 24 values of an insert, in binding order, each NULL, a decimal number or a quoted text.
    std::wstring GetValueList() const;
};
} // namespace Quorvelant::Dao

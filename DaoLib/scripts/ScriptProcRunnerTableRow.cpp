/*
 * Binds, tests and writes out the twelve number-and-text entries of the runner row, using SQL NULL
 * indicators to tell set entries from unset ones.
 */
#include "DaoLib/scripts/ScriptProcRunnerTableRow.h"

#include "rdbms/ColumnData.h"
#include "rdbms/SqlText.h"

namespace Quorvelant::Dao
{
namespace
{
// A copy checks the indicator and gives a readable one.
bool IsNullValue(const Rdbms::ScalarDataType<long, SQL_C_SLONG>& value)
{
    Rdbms::ScalarDataType<long, SQL_C_SLONG> copy(value);
    // SQL_NULL_DATA in the indicator marks a NULL number.
    return *copy.GetIndicator() == SQL_NULL_DATA;
}
} // namespace

std::vector<Rdbms::ColumnBinding> ScriptProcRunnerTableRow::GetColumnBindings()
{
    std::vector<Rdbms::ColumnBinding> bindings;
    // Entry n binds to the column with suffix n + 1, so entries[0] is ta_val_1.
    for (size_t n = 0; n < EntryCount; ++n)
        bindings.push_back({L"ta_val_" + std::to_wstring(n + 1), &entries[n].value, 1, 0});
    for (size_t n = 0; n < EntryCount; ++n)
        bindings.push_back({L"ta_text_" + std::to_wstring(n + 1), &entries[n].text, TextWidth, 0});
    return bindings;
}

bool ScriptProcRunnerTableRow::IsEmpty() const
{
    for (const Entry& entry : entries)
    {
        // One non-NULL member in any entry makes the row non-empty.
        if (!entry.text.IsNull() || !IsNullValue(entry.value))
            return false;
    }
    return true;
}

std::wstring ScriptProcRunnerTableRow::GetValueList() const
{
    std::wstring list;
    for (const Entry& entry : entries)
    {
        // The comma goes before every number but the first; the text loop always adds one, since
        // twelve numbers precede it.
        if (!list.empty())
            list += L", ";
        // Example: entry 1 holding 5 and everything else NULL gives "5" followed by 23 "NULL"
        // items, 24 in all.
        list += IsNullValue(entry.value) ? L"NULL" : std::to_wstring(entry.value.GetValue());
    }
    for (const Entry& entry : entries)
        list +=
            L", " + (entry.text.IsNull() ? L"NULL" : Rdbms::QuoteSqlLiteral(Rdbms::WideColumnToWString(entry.text)));
    return list;
}
} // namespace Quorvelant::Dao

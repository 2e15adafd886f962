#include "DaoLib/organisation/ObjVersionsTableOracle.h"

#include <cwchar>

namespace Quorvelant::Dao
{
// The date's parts are checked numbers, so the text is only digits and the fixed words around them.
std::wstring ObjVersionsTableOracle::TimeAndDate(int year, int month, int day) const
{
    wchar_t text[128];
    std::swprintf(text, sizeof text / sizeof text[0], L", SYSDATE, TO_DATE('%d/%d/%d', 'YYYY/MM/DD'), ", year, month,
                  day);
    return text;
}
} // namespace Quorvelant::Dao

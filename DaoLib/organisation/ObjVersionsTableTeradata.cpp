#include "DaoLib/organisation/ObjVersionsTableTeradata.h"

#include <cwchar>

namespace Quorvelant::Dao
{
// The date's parts are checked numbers, so the text is only digits and the fixed words around them.
std::wstring ObjVersionsTableTeradata::TimeAndDate(int year, int month, int day) const
{
    wchar_t text[128];
    std::swprintf(text, sizeof text / sizeof text[0],
                  L", CURRENT_TIMESTAMP, CAST('%02d-%02d-%02d' AS TIMESTAMP FORMAT 'Y4-MM-DD'), ", year, month, day);
    return text;
}
} // namespace Quorvelant::Dao

#include "DaoLib/organisation/ObjVersionsTableDb2.h"

#include <cwchar>

namespace Quorvelant::Dao
{
// The date's parts are checked numbers, so the text is only digits and the fixed words around them.
std::wstring ObjVersionsTableDb2::TimeAndDate(int year, int month, int day) const
{
    wchar_t text[128];
    std::swprintf(text, sizeof text / sizeof text[0],
                  L", CURRENT TIMESTAMP, TIMESTAMP_FORMAT('%02d-%02d-%02d 00:00:00', 'YYYY-MM-DD HH24:MI:SS'), ", year,
                  month, day);
    return text;
}
} // namespace Quorvelant::Dao

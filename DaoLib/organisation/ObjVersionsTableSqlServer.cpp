#include "DaoLib/organisation/ObjVersionsTableSqlServer.h"

#include <cwchar>

namespace Quorvelant::Dao
{
// The date's parts are checked numbers, so the text is only digits and the fixed words around them.
std::wstring ObjVersionsTableSqlServer::TimeAndDate(int year, int month, int day) const
{
    wchar_t text[128];
    std::swprintf(text, sizeof text / sizeof text[0], L", GETDATE(), CONVERT(DATETIME, '%d/%d/%d', 111), ", year, month,
                  day);
    return text;
}
} // namespace Quorvelant::Dao

/*
 * Works out the maximum session count for a load from the AMP count and the number of digits in
 * rowCount, and gives false without a count when ampCount is below one.
 */
#include "loader/CFastloadMinMaxSessionOptions.h"

#include <algorithm>

namespace Quorvelant::Teradata
{
CFastloadMinMaxSessionOptions::CFastloadMinMaxSessionOptions(SQLHDBC connection, SQLHENV environment,
                                                             SQLHSTMT statement, CString& failureText,
                                                             CString& failedStatement, int rowCount)
    : CTeradataMinMaxSessionOptions(connection, environment, statement, failureText, failedStatement),
      rowCount(rowCount)
{
}

bool CFastloadMinMaxSessionOptions::GetMaxSessions(CString& text)
{
    if (ampCount < 1)
    {
        return false;
    }
    CString digits;
    digits.Format("%d", rowCount);
    const int n = digits.GetLength();
    int factor = 1;
    if (n < 11)
    {
        // Fewer digits give a larger divisor. For example, 1000 rows has 4 digits, so factor is
        // 7/1.5 truncated to 4, and 200 AMPs give 200/28 = 7. Ten or more digits keep factor 1.
        factor = std::max(1, static_cast<int>((11 - n) / 1.5));
    }
    const int perSessions = ampCount / (7 * factor);
    text.Format("%d", perSessions < 4 ? 4 : std::min(perSessions, ampCount));
    return true;
}
} // namespace Quorvelant::Teradata

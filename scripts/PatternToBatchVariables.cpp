#include "scripts/PatternToBatchVariables.h"

#include "scripts/EscapeForBatch.h"

namespace Quorvelant
{
namespace
{
// The batch form of one token's inner text; adds the date and time variables it uses to count.
CString ConvertToken(CString token, int& count)
{
    if (token.IsEmpty())
        return "$";
    token.Replace("SEQUENCE", "%SEQUENCE%");
    count += token.Replace("YY", "%YY%");
    count -= token.Replace("%YY%%YY%", "%YYYY%");
    for (const char* part : {"MM", "DD", "HH", "MI", "SS"})
        count += token.Replace(part, (CString("%") + part + "%").GetString());
    return token;
}
} // namespace

bool PatternToBatchVariables(const CString& folder, const CString& pattern, CString& target)
{
    const CString escapedFolder = EscapeForBatch(folder, 2, 0, 0, true);
    CString converted = EscapeForBatch(pattern, 2, 0, 0, true);
    int count = 0;
    for (int first = converted.Find('$'); first >= 0;)
    {
        const int second = converted.Find('$', first + 1);
        if (second < 0)
            break;
        const CString token = ConvertToken(converted.Mid(first + 1, second - first - 1), count);
        converted = converted.Left(first) + token + converted.Mid(second + 1);
        // The converted text is not searched again.
        first = converted.Find('$', first + token.GetLength());
    }
    target = CString("\"") + escapedFolder + converted + "\"";
    return count != 0;
}
} // namespace Quorvelant

/*
 * Replaces "$ZMX_EXP_name$" tokens in a text with extended property values looked up for one
 * object. ExpandExtendedPropertyTokens walks the text from left to right and calls
 * GetExtendedPropertyValue once for each token, which runs one repository query. An optional
 * ScriptValueCheck is told each token that was replaced and its value.
 */
#include "metadata/CZmxMetaCom.h"

#include "metadata/SubstitutionQueries.h"
#include "scripts/ScriptValueCheck.h"

namespace
{
const char* const ExtendedPropertyToken = "$ZMX_EXP_";
// The character count of ExtendedPropertyToken; the two must change together.
constexpr int ExtendedPropertyTokenLength = 9;
constexpr int ExtendedPropertyValueLength = 4000;
} // namespace

// An empty variable or object name returns the variable name unchanged with found 0. Otherwise
// found is set to 1 only when the query read a value.
CString CZmxMetaCom::GetExtendedPropertyValue(CString variableName, CString objectName, int* found)
{
    if (found)
        *found = 0;
    if (variableName.IsEmpty() || objectName.IsEmpty())
        return variableName;

    // A look-up that fails for any reason leaves the token in the text; nothing is reported.
    CString value;
    bool read = false;
    ReadFirstText(BuildExtendedPropertyQuery(variableName, objectName), ExtendedPropertyValueLength, value, read, {},
                  {});
    if (read && found)
        *found = 1;
    return value;
}

// Example: in "a $ZMX_EXP_X$ b" with X found as "v", result is "a v" and rest is " b", giving "a v
// b". If X is unknown, the text comes out unchanged. Without a closing "$", "a $ZMX_EXP_X" is also
// returned as it was.
CString CZmxMetaCom::ExpandExtendedPropertyTokens(CString text, CString objectName, Quorvelant::ScriptValueCheck* check)
{
    if (text.Find(ExtendedPropertyToken) < 0)
        return text;

    CString result;
    CString rest = text;
    for (;;)
    {
        const int token = rest.Find(ExtendedPropertyToken);
        if (token < 0)
            break;
        result += rest.Left(token);
        rest = rest.Mid(token + ExtendedPropertyTokenLength);
        const int close = rest.Find('$');
        if (close < 0)
        {
            result += ExtendedPropertyToken;
            break;
        }
        const CString variableName = rest.Left(close);
        int found = 0;
        const CString value = GetExtendedPropertyValue(variableName, objectName, &found);
        if (found)
        {
            if (check)
                check->TokenValue(ExtendedPropertyToken + variableName + "$", value);
            result += value;
            rest = rest.Mid(close + 1);
        }
        else
        {
            // The closing "$" stays in the rest, so an unknown token comes out as written.
            result += ExtendedPropertyToken;
            result += variableName;
            // Because the "$" stays, in "$ZMX_EXP_A$ZMX_EXP_B$" with A unknown that same "$" also
            // opens the B token on the next pass.
            rest = rest.Mid(close);
        }
    }
    result += rest;
    return result;
}

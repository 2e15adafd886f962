/*
 * Turns a text's control characters into visible escapes, and tests whether a text holds any. Both
 * functions use Quorvelant::IsControlCharacter, so they agree on which characters count.
 */
#include "loader/EscapeControlCharacters.h"

#include "scripts/ScriptValueCheck.h"

#include <algorithm>
#include <cstdio>

CString EscapeControlCharacters(const CString& text)
{
    std::string escaped;
    escaped.reserve(text.str().size());
    for (const char ch : text.str())
    {
        switch (ch)
        {
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        default:
            if (Quorvelant::IsControlCharacter(ch))
            {
                char hex[5];
                // Five bytes hold "\x", two hex digits and the terminator. The cast makes %02x see
                // 0 to 255, so 127 prints as "\x7f".
                std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(ch));
                escaped += hex;
            }
            else
            {
                escaped += ch;
            }
        }
    }
    return CString(escaped);
}

bool HoldsControlCharacter(const CString& text)
{
    return std::any_of(text.str().begin(), text.str().end(), Quorvelant::IsControlCharacter);
}

/*
 * Builds and compares script types, naming built-in kinds by their code letter and user-defined
 * languages by the repository's language name.
 */
#include "scripts/ScriptType.h"

namespace Quorvelant
{
bool ScriptType::IsUserDefined() const
{
    // Only the first character counts, so "X" and "Xyz" are both user-defined.
    return !code.IsEmpty() && code.GetAt(0) == 'X';
}

bool operator==(const ScriptType& a, const ScriptType& b)
{
    // A type from MakeScriptType("X") has no key, so it differs from a metadata type "X" whose
    // NULL key became 0.
    return a.code == b.code && a.languageKey == b.languageKey;
}

CString GetScriptTypeName(const CString& code)
{
    if (code.IsEmpty())
    {
        return "None";
    }
    // The match is case-sensitive, so "u" gives "Unknown".
    switch (code.GetAt(0))
    {
    case 'B': return "Block";
    case 'O': return "OLAP (XML/A)";
    case 'P': return "PowerShell (32-bit)";
    case 'U': return "Unix";
    case 'W': return "Windows";
    case 'X': return "User-defined";
    default: return "Unknown";
    }
}

ScriptType MakeScriptType(const CString& code)
{
    return ScriptType{code, std::nullopt, GetScriptTypeName(code)};
}

ScriptType MakeScriptTypeFromChar(char code)
{
    return MakeScriptType(CString(code));
}

ScriptType MakeScriptTypeFromMetadata(const CString& code, int32_t languageKey, bool languageKeyIsNull,
                                      const CString& languageName)
{
    // Codes starting with "X" collapse to exactly "X"; other codes keep their full text and get no
    // key.
    if (code.IsEmpty() || code.GetAt(0) != 'X')
    {
        return MakeScriptType(code);
    }
    return ScriptType{"X", languageKeyIsNull ? 0 : languageKey,
                      languageName.IsEmpty() ? CString("Unknown") : languageName};
}

ScriptType MakePowerShell32ScriptType()
{
    return MakeScriptType("P");
}

ScriptType MakeUnixScriptType()
{
    return MakeScriptType("U");
}
} // namespace Quorvelant

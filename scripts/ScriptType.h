#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <optional>

namespace Quorvelant
{
// The language of a repository script: a built-in kind named by its code letter, or a user-defined
// language of the repository's script-language table (code "X" with that language's key).
struct ScriptType
{
    CString code;
    std::optional<int32_t> languageKey;
    CString displayName;

    bool IsUserDefined() const;
    CString GetDisplayName() const { return displayName; }

    // The display name is not compared: it only labels the type in messages.
    friend bool operator==(const ScriptType& a, const ScriptType& b);
    friend bool operator!=(const ScriptType& a, const ScriptType& b) { return !(a == b); }
};

// Display name by the first character of the code (case-sensitive); "None" for an empty code.
CString GetScriptTypeName(const CString& code);

ScriptType MakeScriptType(const CString& code);
ScriptType MakeScriptTypeFromChar(char code);
// From a script header row: code "X" keeps the language key (0 when the column was NULL) and names
// the type after the language; any other code ignores key and name.
ScriptType MakeScriptTypeFromMetadata(const CString& code, int32_t languageKey, bool languageKeyIsNull,
                                      const CString& languageName);
ScriptType MakePowerShell32ScriptType();
ScriptType MakeUnixScriptType();
} // namespace Quorvelant

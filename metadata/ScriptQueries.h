#pragma once

#include "platform/CString.h"

#include <cstdint>

// Statements of the script readers, built for the repository of MetadataConnectionSettings. None goes
// through the dialect rewriting.

// The script header with its object's target, connection, user and language: by key when the key is 1
// or more, else by the exact name (quotes doubled).
CString BuildScriptInfoQuery(int scriptKey, const CString& name);
CString BuildScriptTextQuery(int scriptKey);
CString BuildJobNameQuery(int32_t jobKey);
// The whole header row: its fourth column is the script type code.
CString BuildScriptHeaderQuery(int scriptKey);
// The whole header row again: its 25th column is the script-language key.
CString BuildScriptLanguageKeyQuery(int scriptKey);
// The whole script-language row: its fourth column is the file extension.
CString BuildScriptLanguageQuery(int languageKey);

#pragma once

#include "platform/CString.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant
{
// The body of a written script: a source that, called once, gives a reader, which gives one line per call
// and nothing at the end.
using ScriptLineReader = std::function<std::optional<std::wstring>()>;
using ScriptLineSource = std::function<ScriptLineReader()>;

// A source over a copy of the lines, each converted from narrow text.
ScriptLineSource MakeScriptLineSource(std::vector<CString> lines);
} // namespace Quorvelant

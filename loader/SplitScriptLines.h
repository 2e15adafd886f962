#pragma once

#include "platform/CString.h"

#include <vector>

// The lines of a repository script text, which ends every line with a "{QV_EOL}" marker: a text ending in
// the marker gives no empty last line, two adjacent markers give an empty line, a text without one gives
// one line.
std::vector<CString> SplitScriptLines(const CString& text);

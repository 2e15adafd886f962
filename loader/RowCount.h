#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <optional>

// A row count as a utility wrote it: an unsigned decimal number that fits 64 bits, blanks around it
// allowed. Nothing for a sign, any other character or a number too large: such a text is no count.
std::optional<int64_t> ParseRowCount(const CString& text);

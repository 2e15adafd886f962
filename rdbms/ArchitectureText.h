#pragma once

#include "OdbcBridgeCommonLib/Architecture.h"

#include <optional>
#include <string>

namespace Quorvelant::Rdbms
{
// "32" for Architecture32, "64" for Architecture64; any other value throws std::out_of_range.
std::wstring ArchitectureToString(Architecture architecture);
// Only the exact texts "32" and "64" are understood.
std::optional<Architecture> StringToArchitecture(const std::wstring& text);
// The same for UTF-8 text.
std::optional<Architecture> NarrowStringToArchitecture(const std::string& text);
} // namespace Quorvelant::Rdbms

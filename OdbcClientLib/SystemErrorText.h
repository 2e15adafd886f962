#pragma once

#include <cstdint>
#include <string>

namespace Quorvelant
{
// The system's text for an error number, without a trailing line end; empty for 0 and for a number the
// system has no text for. A module of its own has no message table on this platform: its texts are empty.
std::string GetSystemErrorText(uint32_t messageNumber, void* module = nullptr);
// The text of the calling thread's last system error.
std::string GetLastErrorText();
} // namespace Quorvelant

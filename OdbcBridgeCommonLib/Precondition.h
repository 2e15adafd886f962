#pragma once

namespace Quorvelant
{
// Raises std::logic_error "Precondition failed at " + source + ":" + check. The texts are part of what a
// caller sees of a malformed frame or a broken binding, so each check keeps a fixed number.
[[noreturn]] void ThrowPreconditionFailure(const char* source, int check);
} // namespace Quorvelant

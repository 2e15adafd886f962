#pragma once

#include "platform/CString.h"

namespace Quorvelant
{
// One variable of a script's environment.
struct EnvironmentVariable
{
    // The name in the spelling of its form ("ZMX_META_DSN" or "META_DSN").
    CString name;
    CString value;
    // A user name or a password: never written into a script file on this machine.
    bool secret = false;
    // Set even when the variable is already defined; otherwise a value already there is kept.
    bool unconditional = true;
};
} // namespace Quorvelant

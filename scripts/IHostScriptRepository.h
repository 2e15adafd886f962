#pragma once

#include "platform/CString.h"

namespace Quorvelant
{
class ScriptValueCheck;

// What the host-script writer asks of the repository: host scripts named in a script body, and the token
// expansion of each body line.
class IHostScriptRepository
{
public:
    virtual ~IHostScriptRepository() = default;
    // The host script (object type 3) of exactly that name: its lines joined by "{QV_EOL}" markers and its
    // file extension. False when there is none or it cannot be read.
    virtual bool LookUpHostScriptByName(const CString& name, CString& text, CString& extension) = 0;
    // Each value put in is checked as a token's value of a script line; the check keeps the first refusal.
    virtual CString ExpandExtendedPropertyTokens(const CString& text, const CString& objectName,
                                                 ScriptValueCheck& check) = 0;
    virtual CString ExpandParameters(const CString& text, ScriptValueCheck& check) = 0;
};
} // namespace Quorvelant

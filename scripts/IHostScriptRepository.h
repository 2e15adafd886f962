#pragma once

#include "platform/CString.h"

namespace Quorvelant
{
// What the host-script writer asks of the repository: host scripts named in a script body, and the token
// expansion of each body line.
class IHostScriptRepository
{
public:
    virtual ~IHostScriptRepository() = default;
    // The host script (object type 3) of exactly that name: its lines joined by "{QV_EOL}" markers and its
    // file extension. False when there is none or it cannot be read.
    virtual bool LookUpHostScriptByName(const CString& name, CString& text, CString& extension) = 0;
    virtual CString ExpandExtendedPropertyTokens(const CString& text, const CString& objectName) = 0;
    virtual CString ExpandParameters(const CString& text) = 0;
};
} // namespace Quorvelant

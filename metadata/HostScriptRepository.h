#pragma once

#include "scripts/IHostScriptRepository.h"

class CZmxMetaCom;

namespace Quorvelant
{
// The host-script writer's view of the engine's repository reader.
class HostScriptRepository : public IHostScriptRepository
{
public:
    explicit HostScriptRepository(CZmxMetaCom& metaCom) : metaCom(metaCom) {}

    // Scans every host script object; the last one whose name equals the name exactly wins. A statement
    // that cannot be had or run finds nothing.
    bool LookUpHostScriptByName(const CString& name, CString& text, CString& extension) override;
    CString ExpandExtendedPropertyTokens(const CString& text, const CString& objectName,
                                         ScriptValueCheck& check) override;
    CString ExpandParameters(const CString& text, ScriptValueCheck& check) override;

private:
    CZmxMetaCom& metaCom;
};
} // namespace Quorvelant

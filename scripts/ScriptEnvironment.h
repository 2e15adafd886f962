#pragma once

#include "platform/CString.h"
#include "scripts/EnvironmentVariable.h"

#include <cstdint>
#include <vector>

namespace Quorvelant
{
// The ordered variables handed to a generated script, in the Windows form ("ZMX_" names, all set
// unconditionally) or the Unix form (bare names; the repository groups and "DSS_WORKDIR" keep a value the
// host already has). Entries are only appended; a later entry of the same name wins in the script. The
// groups that read repository records are built by the engine on top of Add.
class ScriptEnvironment
{
public:
    void Add(const EnvironmentVariable& variable);
    void Clear() { variables.clear(); }
    const std::vector<EnvironmentVariable>& Variables() const { return variables; }

    void AddDatabaseVariables(bool unixForm, const CString& server, const CString& tdpid, const CString& database,
                              const CString& metabase, const CString& user, const CString& password);
    void AddEmptyLoadVariables(bool unixForm, const CString& user, const CString& password);
    void AddEmptyExportVariables(bool unixForm, const CString& user, const CString& password);
    // binFolder is the running program's folder; empty leaves its Windows entry out.
    void AddDirectoryVariables(bool unixForm, const CString& workDirectory, const CString& binFolder);
    void AddJobVariables(bool unixForm, int32_t sequence, int32_t jobKey, const CString& jobName, int32_t taskKey,
                         const CString& taskName);

    // An entry named in the form's spelling: "ZMX_" + name in the Windows form.
    void AddNamed(bool unixForm, const char* name, const CString& value, bool secret, bool unconditional);

private:
    std::vector<EnvironmentVariable> variables;
};
} // namespace Quorvelant

#pragma once

#include "platform/CString.h"

#include <set>

namespace Quorvelant
{
// What the host-script writer leaves for the caller that runs the script. The secret values it put into the
// process environment belong to it: destroying it removes them again.
struct WrittenScript
{
    WrittenScript() = default;
    WrittenScript(const WrittenScript&) = delete;
    WrittenScript& operator=(const WrittenScript&) = delete;
    ~WrittenScript();

    // Sets the secret in the process environment and takes the name over; throws std::runtime_error when
    // the name cannot be set.
    void PutSecret(const CString& name, const CString& value);

    // The command the caller starts: program in double quotes, a blank and the arguments.
    CString CommandLine() const;

    bool isPowerShell = false;
    std::set<CString> environmentNames;
    CString scriptPath;
    CString program;
    CString arguments;
    CString auditPath;
    CString errorPath;
    CString languageScriptPath;
};
} // namespace Quorvelant

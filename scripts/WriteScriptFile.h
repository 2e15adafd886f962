#pragma once

#include "platform/CString.h"
#include "scripts/IHostScriptRepository.h"
#include "scripts/IScriptLanguages.h"
#include "scripts/ScriptEnvironment.h"
#include "scripts/ScriptLineSource.h"
#include "scripts/ScriptType.h"
#include "scripts/WrittenScript.h"

#include <memory>

namespace Quorvelant
{
// Writes a script body into a runnable file of the work folder, in batch or 32-bit PowerShell form, after a
// prologue that sets the environment's variables. Secret values go into the process environment (under
// their name plus environmentSuffix) and the file only copies them from there. Host scripts that a body
// line names with "$ZMX_SCRIPT_<name>_CODE$" are written beside it; a user-defined language gets the body
// in a file of its own, started by the language's command. Throws std::runtime_error on file errors and a
// missing language; whatever it put into the process environment is removed again before an error leaves.
std::unique_ptr<WrittenScript> WriteScriptFile(CString workFolder, const CString& name, bool combinedOutput,
                                               const CString& environmentSuffix, const ScriptType& type,
                                               const ScriptEnvironment& environment, const ScriptLineSource& lineSource,
                                               IScriptLanguages& languages, IHostScriptRepository& repository);

// Writes one host script named in a body into the work folder (its "{QV_EOL}" markers as line ends) and
// returns the path. The script name and extension become part of a file name: a "/", "\" or ".." in them
// is refused with std::runtime_error.
CString WriteEmbeddedScriptFile(const CString& runName, const CString& workFolder, const CString& scriptName,
                                const CString& text, const CString& extension);
} // namespace Quorvelant

#pragma once

#include "metadata/records/structZmxLoadInfo.h"
#include "metadata/records/structZmxObject.h"
#include "metadata/records/structZmxTarget.h"
#include "platform/CString.h"
#include "scripts/IHostScriptRepository.h"
#include "scripts/IScriptLanguages.h"
#include "scripts/ScriptEnvironment.h"
#include "scripts/ScriptType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// What the load runner asks of the engine.
struct PdwLoadRunServices
{
    // Adds the repository, load, directory, job and parameter groups, in that order, in the Windows form;
    // taskKey is the task number, or the object's key outside a task.
    std::function<void(Quorvelant::ScriptEnvironment& environment, int32_t taskKey)> addEnvironment;
    // The repository's user-defined script languages; may throw.
    std::function<std::unique_ptr<Quorvelant::IScriptLanguages>()> makeLanguages;
    Quorvelant::IHostScriptRepository* repository = nullptr;
    std::function<void(const char* message, int level)> log;
    // 0 for exit code 0, 1 for exit code 1, -3 otherwise.
    std::function<int(const char* command)> runCommand;
    // The engine's end-of-run action, replaced by one that copies the script's error output to standard error.
    std::function<void()>* onRunFinished = nullptr;
};

// Writes the script of a Parallel Data Warehouse load into the work folder with its environment, runs it
// and reads its standard output back: the result code, the result message and the audit text, in which
// dwloader's row counts are added up. The files that the script writes beside itself (scriptFiles: the endings
// after its path without the extension) are made new first, as the load's other files are. Logs every
// outcome; true when the script reported success.
bool ExecutePdwLoadWinScript(const Quorvelant::ScriptType& scriptType, const std::vector<CString>& lines,
                             const std::vector<CString>& scriptFiles, const structZmxObject& object,
                             const structZmxTarget& target, const structZmxLoadInfo& load, const CString& workFolder,
                             int32_t sequence, int32_t jobNumber, int32_t taskNumber,
                             const PdwLoadRunServices& services);

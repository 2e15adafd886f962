#pragma once

#include "loader/NativeLoad.h"
#include "platform/CString.h"
#include "platform/SecretFileGuard.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The work files that the native loads write and read back.

// The base of a load's file names in the work directory: "zmx_<job>_<task>_<sequence>" when the job or the
// task number is above 0, else "zmx_<object>_<sequence>".
CString NativeLoadBaseName(const CString& workDirectory, int32_t jobNumber, int32_t taskNumber, int32_t sequence,
                           const CString& objectName);

// Writes a control or batch file, created new as every file of the run is (CreateWorkFile): 0600, never over
// what stands at the name. False with the reason in error when it cannot be created or written ("No space
// left on device", or what holds the name: "the name is a symbolic link, which is not followed").
bool WriteLoadFile(const CString& path, const CString& text, std::string& error);
// Writes a file that holds a login, created new by its guard, which removes it again. False with the reason
// in error, as WriteLoadFile.
bool WriteSecretLoadFile(Quorvelant::Platform::SecretFileGuard& guard, const CString& text, std::string& error);

// Logs that the file could not be written, in the one form of every work file of a load: "An attempt to
// create the <kind> file <path> has failed. Error: <reason>".
void LogWriteFailure(const NativeLoadServices& services, const char* kind, const CString& path,
                     const std::string& error);

// Creates each file that the interpreter (a redirection) or a utility (its log) is to write, new and empty
// as WriteLoadFile does, so that what they write never reaches a file or link that stood at the name; false
// with the first failure logged in the work files' form.
bool PrepareOutputFiles(const NativeLoadServices& services, const std::vector<CString>& paths);

// Calls line for each line of a utility's output or log, in pieces of at most 254 characters, each without
// its trailing blanks, carriage returns and line feeds. False when the file cannot be opened.
bool ReadLoadLog(const CString& path, const std::function<void(const CString& line)>& line);

#pragma once

#include "platform/UniqueFile.h"

#include <string>
#include <string_view>

namespace Quorvelant::Platform
{
// Opens a work file (data, statement or control file) for writing and reading, emptied, readable by its
// owner only (0600). A symbolic link at the path is refused rather than followed: a link planted in the
// work folder would otherwise have the run overwrite the file it points to. Null on failure, with the
// reason in error.
UniqueFile CreateWorkFile(const std::string& path, std::string& error);

// Writes the text, flushes and closes the file; the file is closed whatever happens. False with the
// system's reason in error when any step failed (a full disk shows only at the flush or the close).
bool WriteAndCloseWorkFile(UniqueFile file, std::string_view text, std::string& error);
// Copies the source file into the work file, created as CreateWorkFile does. False with the reason in error
// (naming the work file when the failure is on its side).
bool CopyToWorkFile(const std::string& source, const std::string& path, std::string& error);
} // namespace Quorvelant::Platform

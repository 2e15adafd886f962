#pragma once

#include "platform/UniqueFile.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvelant::Platform
{
// Whether the run may make its files in the folder (empty for the current one): on its resolved path, the
// folder and every folder above it must keep other users from removing or renaming an entry, or the file the
// run made could be replaced under its name. A folder that others can write needs the sticky bit, and so does
// one that its group can write unless this user is the only user of that group; one of another user (neither
// this user nor root) is refused whatever its mode. The files are named through the path as given: every
// symbolic link met on the way to the folder (in a link's target too) must be this user's or root's, in a
// folder that passes the same judgement, or whoever can replace it could point it elsewhere once the folder
// is judged. A path that cannot be walked whole is refused too: a part that does not exist (another user could
// make it once the folder is judged) or cannot be read, a link that cannot be read, more than 40 links, a
// current folder that cannot be read. False with the reason in error ("the folder F is not safe for the run's
// files: ...", naming the offending folder or link).
bool CheckWorkFolder(const std::string& folder, std::string& error);

// Creates a file that the run writes (data, statement, control or batch file, a utility's output, a file with
// a login), opened for writing and reading: always a new file (O_EXCL), readable by its owner only (0600),
// never through a link, so that no file standing at the name receives what the run writes. A regular file of
// this user at the name (what an earlier or killed run left) is removed first; anything else there (another
// user's file, a link, a folder, a FIFO, a device) is refused, never opened, and left as it is. Null on
// failure, with the reason in error ("the name is ...", or the folder's from CheckWorkFolder). SecretFileGuard
// creates the files with a login so.
UniqueFile CreateWorkFile(const std::string& path, std::string& error);

// Writes the text, flushes and closes the file; the file is closed whatever happens. False with the
// system's reason in error when any step failed (a full disk shows only at the flush or the close).
bool WriteAndCloseWorkFile(UniqueFile file, std::string_view text, std::string& error);
// Copies the source file into the work file, created as CreateWorkFile does. False with the reason in error
// (naming the work file when the failure is on its side).
bool CopyToWorkFile(const std::string& source, const std::string& path, std::string& error);

// The text of a file of the run, read back: only a regular file of this user, never through a link; anything
// else at the name (a FIFO would block, a link or another user's file is none of the run's) reads as empty.
std::string ReadOwnWorkFile(const std::string& path);

// Removes a work file that a killed run left behind: only a regular file of this user goes; a link at the
// name (whatever it points to), a folder and another user's file stay.
void RemoveLeftWorkFile(const std::string& path);

// Given a name in the work folder: nothing when it is not the lock file (WorkFileLock) of a run concerned,
// else the names, in the same folder, of that run's files to remove once nobody holds its lock.
using LeftRunFiles = std::function<std::optional<std::vector<std::string>>(std::string_view name)>;
// Removes what runs killed before their end left in the folder (a path ending in its separator, or empty
// for the current folder): for each lock file that filesOf accepts and that nobody holds, its files, then the
// lock file itself. The lock is taken first and kept while they go, so nothing of a run that still goes, or of
// a program that it started and that holds its lock, is touched. Only regular files of this user go, never
// through a link.
void RemoveLeftRunFiles(const std::string& folder, const LeftRunFiles& filesOf);

// An exclusive lock that a run holds on a file of the work folder for as long as it lives, so that two runs
// that would use the same work file names never run at once. The system drops the lock with the last
// process that holds its descriptor, however it ends: a file left by a killed run does not keep the next run
// out, where a name made with O_EXCL would, but the programs that the run started and handed the descriptor
// (Descriptor) do while they run. The file goes when the lock is given up.
class WorkFileLock
{
public:
    enum class Result
    {
        Taken,
        // Another open of the file holds the lock: a run that is still going.
        InUse,
        Failed,
    };

    WorkFileLock() = default;
    ~WorkFileLock();
    WorkFileLock(const WorkFileLock&) = delete;
    WorkFileLock& operator=(const WorkFileLock&) = delete;

    // Takes the lock on path without waiting: a new file (0600), or the regular file of this user that a
    // killed run left there; anything else at the name (another user's file, a link, a FIFO) is refused, never
    // opened, and left as it is; in a folder that CheckWorkFolder refuses, nothing is made. A lock that this
    // object holds on path already is kept, one on another path given up first. Failed with the reason in error.
    Result Take(const std::string& path, std::string& error);
    // Gives the lock up and removes its file; nothing when none is held. A child that kept the descriptor
    // holds the lock on the removed file only: it keeps no later run out.
    void Release();
    // The descriptor of the lock held, for a child to keep; -1 when none is held.
    int Descriptor() const { return fd; }

private:
    int fd = -1;
    std::string lockedPath;
};
} // namespace Quorvelant::Platform

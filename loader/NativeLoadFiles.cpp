/*
 * Names, writes and reads back the work files of a native load. Control and batch files are
 * created through the platform's work-file creation, and login files through their guard. Output
 * files are created empty before the command runs. ReadLoadLog afterwards feeds the utility's log
 * to the caller line by line.
 */
#include "loader/NativeLoadFiles.h"

#include "platform/UniqueFile.h"
#include "platform/WorkFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

CString NativeLoadBaseName(const CString& workDirectory, int32_t jobNumber, int32_t taskNumber, int32_t sequence,
                           const CString& objectName)
{
    CString name;
    // The directory is joined with no separator, so it must end in one. For example, "/w/" with
    // job 12, task 3 and sequence 1 gives "/w/zmx_12_3_1"; with both numbers 0 and object ORDERS
    // it gives "/w/zmx_ORDERS_1".
    if (jobNumber > 0 || taskNumber > 0)
    {
        name.Format("%szmx_%d_%d_%d", workDirectory.GetString(), jobNumber, taskNumber, sequence);
    }
    else
    {
        name.Format("%szmx_%s_%d", workDirectory.GetString(), objectName.GetString(), sequence);
    }
    return name;
}

bool WriteLoadFile(const CString& path, const CString& text, std::string& error)
{
    Quorvelant::Platform::UniqueFile file = Quorvelant::Platform::CreateWorkFile(path.str(), error);
    // Writing is attempted only when creation returned a file; the file is moved, so the write
    // call owns closing it.
    return file != nullptr && Quorvelant::Platform::WriteAndCloseWorkFile(std::move(file), text.str(), error);
}

bool WriteSecretLoadFile(Quorvelant::Platform::SecretFileGuard& guard, const CString& text, std::string& error)
{
    Quorvelant::Platform::UniqueFile file = guard.Create(error);
    return file != nullptr && Quorvelant::Platform::WriteAndCloseWorkFile(std::move(file), text.str(), error);
}

void LogWriteFailure(const NativeLoadServices& services, const char* kind, const CString& path,
                     const std::string& error)
{
    LogLoadMessage(services, 2, "An attempt to create the %s file %s has failed. Error: %s", kind, path.GetString(),
                   error.c_str());
}

bool PrepareOutputFiles(const NativeLoadServices& services, const std::vector<CString>& paths)
{
    for (const CString& path : paths)
    {
        std::string error;
        // An empty text creates a zero-length file. The loop stops at the first failure, and files
        // created before it stay in place.
        if (!WriteLoadFile(path, CString(), error))
        {
            LogWriteFailure(services, "output", path, error);
            return false;
        }
    }
    return true;
}

bool ReadLoadLog(const CString& path, const std::function<void(const CString& line)>& line)
{
    const Quorvelant::Platform::UniqueFile file(std::fopen(path.GetString(), "r"));
    if (!file)
    {
        return false;
    }
    // A line whose length fills a piece exactly leaves its line feed for the next fgets call,
    // which trims to an empty call of line.
    char piece[255];
    while (std::fgets(piece, sizeof piece, file.get()))
    {
        size_t length = std::strlen(piece);
        // Trailing spaces are also removed from a piece that ends mid-line, so a long line split
        // at a space loses that space.
        while (length > 0 && (piece[length - 1] == ' ' || piece[length - 1] == '\r' || piece[length - 1] == '\n'))
        {
            --length;
        }
        line(CString(piece, static_cast<int>(length)));
    }
    return true;
}

/*
 * Swaps standard output and standard error for unlinked temporary files with dup2, keeping a
 * duplicate of each real descriptor. While output is captured, TakeNewOutput reads what standard
 * output's file gained since the last read, using a running offset. Stop puts the real descriptors
 * back and copies each file in full to them, output before error. GiveBack empties its Stream, so
 * Stop may run more than once, and the destructor's call after an explicit Stop does nothing.
 */
#include "app/OutputCapture.h"

#include "platform/KnownFolders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// A temporary file that only this process can reach: created in the temporary folder, unlinked at once.
int OpenPrivateFile()
{
    std::string pattern = Quorvelant::Platform::GetTemporaryFolder() + "/yvd-output-XXXXXX";
    // O_CLOEXEC keeps child processes from inheriting the file. After unlink, the file lasts only
    // as long as this descriptor stays open.
    const int file = mkostemp(pattern.data(), O_CLOEXEC);
    if (file >= 0)
        unlink(pattern.c_str());
    return file;
}

void WriteAll(int descriptor, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t written = write(descriptor, data, size);
        // Interrupted writes are retried. Any other failure, or a zero-byte write, drops the rest
        // silently.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void CopyFile(int from, int to)
{
    char buffer[65536];
    off_t offset = 0;
    for (;;)
    {
        // Reading with pread from offset zero copies the whole file, including text TakeNewOutput
        // already returned, and leaves the file position alone.
        const ssize_t got = pread(from, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        WriteAll(to, buffer, static_cast<size_t>(got));
        offset += got;
    }
}
} // namespace

OutputCapture::~OutputCapture()
{
    Stop();
}

bool OutputCapture::TakeAside(Stream& stream, int descriptor)
{
    stream.descriptor = descriptor;
    stream.file = OpenPrivateFile();
    stream.saved = stream.file >= 0 ? fcntl(descriptor, F_DUPFD_CLOEXEC, 0) : -1;
    if (stream.file < 0 || stream.saved < 0 || dup2(stream.file, descriptor) < 0)
    {
        error = std::string("Standard output cannot be kept aside: ") + std::strerror(errno);
        if (stream.saved >= 0)
            close(stream.saved);
        if (stream.file >= 0)
            close(stream.file);
        stream = Stream{};
        return false;
    }
    return true;
}

void OutputCapture::GiveBack(Stream& stream)
{
    if (stream.file < 0)
        return;
    // The real descriptor is restored before the copy so that the captured text reaches it.
    dup2(stream.saved, stream.descriptor);
    close(stream.saved);
    CopyFile(stream.file, stream.descriptor);
    close(stream.file);
    stream = Stream{};
}

bool OutputCapture::Start()
{
    // Buffered stdio text is flushed first so that it goes to the real descriptors and not into
    // the files.
    std::fflush(stdout);
    std::fflush(stderr);
    if (!TakeAside(output, STDOUT_FILENO))
        return false;
    if (!TakeAside(errorStream, STDERR_FILENO))
    {
        GiveBack(output);
        return false;
    }
    outputRead = 0;
    return true;
}

std::string OutputCapture::TakeNewOutput()
{
    std::fflush(stdout);
    std::string text;
    if (output.file < 0)
        return text;
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = pread(output.file, buffer, sizeof buffer, static_cast<off_t>(outputRead));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
        outputRead += got;
    }
    return text;
}

void OutputCapture::Stop()
{
    std::fflush(stdout);
    std::fflush(stderr);
    GiveBack(output);
    GiveBack(errorStream);
}

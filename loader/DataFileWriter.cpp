/*
 * Writes an extract's data file through a 1 MiB stdio buffer and keeps the first failure's system
 * text, so that Close can report a file that came out short. Open, Write and Close share the one
 * file handle and error string.
 */
#include "loader/DataFileWriter.h"

#include "OdbcClientLib/SystemErrorText.h"
#include "platform/WorkFile.h"

namespace
{
// Large enough that a row costs a copy, not a system call.
constexpr size_t WriteBufferBytes = 1 << 20;
} // namespace

DataFileWriter::~DataFileWriter()
{
    Close();
}

bool DataFileWriter::Open(const char* path, DataFileEncoding encoding)
{
    // Any earlier file is closed first; writeError is cleared after that, so WriteError reports
    // only this open.
    Close();
    writeError.clear();
    this->encoding = encoding;
    file = Quorvelant::Platform::CreateWorkFile(path, writeError);
    if (file == nullptr)
    {
        return false;
    }
    std::setvbuf(file.get(), nullptr, _IOFBF, WriteBufferBytes);
    if (encoding == DataFileEncoding::Utf8WithBom)
    {
        static const unsigned char Bom[] = {0xEF, 0xBB, 0xBF};
        // A failed write of the mark is recorded like any other, and it shows in Close's result.
        Write(Bom, sizeof Bom);
    }
    return true;
}

bool DataFileWriter::Write(const void* bytes, size_t count)
{
    if (file == nullptr)
    {
        return false;
    }
    if (count > 0 && std::fwrite(bytes, 1, count, file.get()) != count)
    {
        RecordWriteError();
        return false;
    }
    return true;
}

bool DataFileWriter::Close()
{
    if (file == nullptr)
    {
        return writeError.empty();
    }
    if (std::fflush(file.get()) != 0)
    {
        RecordWriteError();
    }
    // The handle is released before fclose so that the owning wrapper does not close it a second
    // time.
    if (std::fclose(file.release()) != 0)
    {
        RecordWriteError();
    }
    return writeError.empty();
}

void DataFileWriter::RecordWriteError()
{
    // Only the first failure is kept; "write failed" is used when the system gives no text.
    if (writeError.empty())
    {
        writeError = Quorvelant::GetLastErrorText();
        if (writeError.empty())
        {
            writeError = "write failed";
        }
    }
}

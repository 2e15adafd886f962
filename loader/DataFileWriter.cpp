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
    Close();
    writeError_.clear();
    encoding_ = encoding;
    file_ = Quorvelant::Platform::CreateWorkFile(path, writeError_);
    if (file_ == nullptr)
    {
        return false;
    }
    std::setvbuf(file_.get(), nullptr, _IOFBF, WriteBufferBytes);
    if (encoding == DataFileEncoding::Utf8WithBom)
    {
        static const unsigned char bom[] = {0xEF, 0xBB, 0xBF};
        Write(bom, sizeof bom);
    }
    return true;
}

bool DataFileWriter::Write(const void* bytes, size_t count)
{
    if (file_ == nullptr)
    {
        return false;
    }
    if (count > 0 && std::fwrite(bytes, 1, count, file_.get()) != count)
    {
        RecordWriteError();
        return false;
    }
    return true;
}

bool DataFileWriter::Close()
{
    if (file_ == nullptr)
    {
        return writeError_.empty();
    }
    if (std::fflush(file_.get()) != 0)
    {
        RecordWriteError();
    }
    if (std::fclose(file_.release()) != 0)
    {
        RecordWriteError();
    }
    return writeError_.empty();
}

void DataFileWriter::RecordWriteError()
{
    if (writeError_.empty())
    {
        writeError_ = Quorvelant::GetLastErrorText();
        if (writeError_.empty())
        {
            writeError_ = "write failed";
        }
    }
}

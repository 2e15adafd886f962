#pragma once

#include "platform/UniqueFile.h"

#include <cstddef>
#include <string>

// The encodings of an extract's data file. Every line ends in explicit bytes, as the loaders read them:
// carriage return and line feed for the narrow and both UTF-8 forms, one 16-bit unit (line feed, or carriage
// return for a SQL Server target) for UTF-16.
enum class DataFileEncoding
{
    Narrow,
    Utf8WithBom,
    Utf8NoBom,
    Utf16,
};

// The data file of an extract: created new as every file of the run is (CreateWorkFile: 0600, never over what
// stands at the name), written through a large buffer, UTF-8 with byte-order mark starting with EF BB BF. A
// write that fails, at once or when the buffer is flushed, is remembered with its system error, so that a short
// file is never taken for a whole one.
class DataFileWriter
{
public:
    DataFileWriter() = default;
    ~DataFileWriter();
    DataFileWriter(const DataFileWriter&) = delete;
    DataFileWriter& operator=(const DataFileWriter&) = delete;

    // False when the file cannot be created; WriteError() then says why.
    bool Open(const char* path, DataFileEncoding encoding);
    bool IsOpen() const { return file != nullptr; }
    DataFileEncoding Encoding() const { return encoding; }

    bool Write(const void* bytes, size_t count);
    // Flushes and closes; false when any write since the open failed. Closing a closed writer is true.
    bool Close();

    // Why the open or the first failed write failed, empty when none failed.
    const std::string& WriteError() const { return writeError; }

private:
    void RecordWriteError();

    Quorvelant::Platform::UniqueFile file;
    DataFileEncoding encoding = DataFileEncoding::Narrow;
    std::string writeError;
};

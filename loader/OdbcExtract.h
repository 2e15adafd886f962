#pragma once

#include "loader/DataFileWriter.h"
#include "platform/CString.h"

#include <sql.h>

#include <cstddef>
#include <cstdint>
#include <functional>

// The line form of an extract's data file.
struct ExtractFormat
{
    // Joins the values of a row; wide files take at most 27 units of it.
    CString delimiter;
    // Values lose their trailing white space; a value of white space only keeps its first character.
    bool trimValues = false;
    DataFileEncoding encoding = DataFileEncoding::Narrow;
    // UTF-16 lines end in one unit: a carriage return when set, else a line feed. Narrow and UTF-8 lines end
    // in carriage return and line feed.
    bool wideLinesEndInCarriageReturn = false;
};

// One ODBC extract: the rows of a SELECT on a source connection, their values joined by the delimiter,
// written line by line to an open data file. Narrow files take the values as narrow text, UTF-8 and UTF-16
// files as wide text. A value that holds the delimiter or a line end fails the extract; a value longer than
// its fetch buffer is cut, counted and reported.
class OdbcExtract
{
public:
    // The most columns an extract, and the column list of a load, may have.
    static constexpr int MaxColumns = 2048;

    // Receives each message of the extract with its level.
    using Log = std::function<void(const char* message, int level)>;

    // dataFileName names the writer's file in messages.
    OdbcExtract(SQLHDBC connection, DataFileWriter& writer, const CString& dataFileName, Log log);

    bool Run(const char* select, const ExtractFormat& format);

    int32_t RowsRead() const { return rowsRead; }
    int32_t TruncatedValues() const { return truncatedValues; }
    // The message of the first value that was cut; empty when none was.
    const CString& FirstTruncation() const { return firstTruncation; }

private:
    // Binds the columns as text of that unit (char or SQLWCHAR); every row's values, joined by the delimiter,
    // go to endAndWrite(line, length), which ends the line (room for two more units is left) and writes it.
    template <typename Unit, typename EndAndWrite>
    bool ExtractRows(const char* select, const Unit* delimiter, size_t delimiterLength, bool trimValues,
                     EndAndWrite endAndWrite);
    void LogFormat(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));

    SQLHDBC connection;
    DataFileWriter& writer;
    CString dataFileName;
    Log log;
    int32_t rowsRead = 0;
    int32_t truncatedValues = 0;
    CString lastMessage;
    CString firstTruncation;
};

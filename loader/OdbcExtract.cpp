/*
 * Extracts the rows of a select over an ODBC connection into a delimited data file through a
 * DataFileWriter. Run picks the unit type: char for narrow text, SQLWCHAR for the wide encodings,
 * with a byte-order mark first for UTF-16. ExtractRows executes the select, then describes and
 * binds every column. It fetches row by row, joins each row's values with the delimiter into one
 * line buffer, and hands the line to a lambda that ends and writes it. rowsRead, truncatedValues,
 * firstTruncation and lastMessage are members the run updates.
 */
#include "loader/OdbcExtract.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "loader/EngineOdbc.h"
#include "loader/OdbcStatement.h"
#include "platform/TextConversion.h"

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

// UTF-16 units are written straight from SQLWCHAR memory. The mark 0xFEFF therefore lands as FF FE
// and the units follow in the same order.
static_assert(std::endian::native == std::endian::little, "UTF-16 data files are written as the units lie in memory");

namespace
{
// Units of the buffer that every column gets; wider columns get one of their own.
constexpr SQLLEN FixedColumnUnits = 4001;
// Display sizes at or above this are lowered to it, and a message is logged.
constexpr SQLLEN MaxDisplaySize = 50000;
constexpr size_t LineUnits = 2048000;
// Values must keep a line below LineLimit units; the buffer is at least LineUnits, so it has room
// beyond that.
constexpr size_t LineLimit = 2047990;
// Further cut values of one extract are counted but not logged one by one.
constexpr int32_t LoggedTruncations = 10;
// Messages are cut to the engine's message buffer.
constexpr size_t MessageCapacity = 32768;

// Narrow extracts bind their columns as narrow text, wide ones as SQLWCHAR units.
template <typename Unit>
constexpr SQLSMALLINT ColumnCType()
{
    return sizeof(Unit) == 1 ? SQL_C_CHAR : SQL_C_WCHAR;
}

bool IsNarrowSpace(char ch)
{
    // Space plus tab, line feed, vertical tab, form feed and carriage return.
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// The value without trailing white space; a value of white space only keeps its first character.
size_t TrimmedLength(const char* value, size_t length)
{
    size_t kept = length;
    while (kept > 0 && IsNarrowSpace(value[kept - 1]))
    {
        --kept;
    }
    // For example, "   " of length 3 trims to 0 units and is kept as 1, so it writes as one space,
    // while a value of length 0 stays 0.
    return kept == 0 && length > 0 ? 1 : kept;
}

size_t TrimmedLength(const SQLWCHAR* value, size_t length)
{
    size_t kept = length;
    while (kept > 0 && std::iswspace(static_cast<wint_t>(value[kept - 1])))
    {
        --kept;
    }
    return kept == 0 && length > 0 ? 1 : kept;
}

template <typename Unit>
bool Holds(const Unit* value, size_t length, const Unit* part, size_t partLength)
{
    // An empty delimiter is never found, so it never breaks a line.
    if (partLength == 0 || partLength > length)
    {
        return false;
    }
    return std::search(value, value + length, part, part + partLength) != value + length;
}

// True when the value would shift columns or split the row in a file without quoting.
bool BreaksTheLine(const char* value, size_t length, const char* delimiter, size_t delimiterLength)
{
    // A one-byte delimiter takes the memchr path, and a longer one takes a full search.
    return std::memchr(value, '\n', length) != nullptr || std::memchr(value, '\r', length) != nullptr
           || (delimiterLength == 1 ? std::memchr(value, delimiter[0], length) != nullptr
                                    : Holds(value, length, delimiter, delimiterLength));
}

bool BreaksTheLine(const SQLWCHAR* value, size_t length, const SQLWCHAR* delimiter, size_t delimiterLength)
{
    const SQLWCHAR* end = value + length;
    return std::find(value, end, SQLWCHAR('\n')) != end || std::find(value, end, SQLWCHAR('\r')) != end
           || Holds(value, length, delimiter, delimiterLength);
}

// One result column of an extract: its description and the buffer it is bound to.
struct BoundColumn
{
    // Names longer than the buffer are cut by SQLDescribeCol.
    char name[24] = {};
    SQLLEN displaySize = 0;
    // Bytes the driver may fill, the terminating zero included.
    SQLLEN boundBytes = 0;
    // This points either into the shared fixed block or at ownBuffer.
    char* buffer = nullptr;
    std::unique_ptr<char[]> ownBuffer;
    SQLLEN indicator = 0;
};
} // namespace

OdbcExtract::OdbcExtract(SQLHDBC connection, DataFileWriter& writer, const CString& dataFileName, Log log)
    : connection(connection), writer(writer), dataFileName(dataFileName), log(std::move(log))
{
}

void OdbcExtract::LogFormat(int level, const char* format, ...)
{
    // Messages are cut at 32768 bytes; a formatting error logs an empty text. lastMessage is kept
    // so the first truncation message can be copied.
    std::vector<char> text(MessageCapacity);
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    lastMessage = written < 0 ? CString() : CString(text.data());
    log(lastMessage.GetString(), level);
}

bool OdbcExtract::Run(const char* select, const ExtractFormat& format)
{
    if (format.encoding == DataFileEncoding::Narrow)
    {
        const auto endAndWrite = [this](char* line, size_t length) {
            // The buffer sizing in ExtractRows leaves room for these two units after the last
            // value.
            line[length++] = '\r';
            line[length++] = '\n';
            return writer.Write(line, length);
        };
        return ExtractRows<char>(select, format.delimiter.GetString(),
                                 static_cast<size_t>(format.delimiter.GetLength()), format.trimValues, endAndWrite);
    }

    // At most 27 units of delimiter.
    const Quorvelant::Platform::SqlWString delimiter =
        Quorvelant::Platform::Utf8ToSqlW(format.delimiter.GetString()).substr(0, 27);
    // Every wide encoding other than UTF-16 binds wide and converts each finished line back to
    // UTF-8.
    const bool utf8 = format.encoding != DataFileEncoding::Utf16;
    if (!utf8)
    {
        const SQLWCHAR bom = 0xFEFF;
        if (!writer.Write(&bom, sizeof bom))
        {
            LogFormat(2, "Write error on the data file %s: %s", dataFileName.GetString(), writer.WriteError().c_str());
            return false;
        }
    }
    // A UTF-16 line ends in one unit, carriage return or line feed as the format asks.
    const SQLWCHAR wideLineEnd = format.wideLinesEndInCarriageReturn ? '\r' : '\n';
    const auto endAndWrite = [this, utf8, wideLineEnd](SQLWCHAR* line, size_t length) {
        if (utf8)
        {
            // Both UTF-8 forms end their lines in carriage return and line feed.
            line[length++] = '\r';
            line[length++] = '\n';
            // The line end is appended before conversion, so it is written in UTF-8 too.
            const std::string bytes = Quorvelant::Platform::SqlWToUtf8(line, length);
            return writer.Write(bytes.data(), bytes.size());
        }
        line[length++] = wideLineEnd;
        return writer.Write(line, length * sizeof(SQLWCHAR));
    };
    return ExtractRows<SQLWCHAR>(select, delimiter.data(), delimiter.size(), format.trimValues, endAndWrite);
}

template <typename Unit, typename EndAndWrite>
bool OdbcExtract::ExtractRows(const char* select, const Unit* delimiter, size_t delimiterLength, bool trimValues,
                              EndAndWrite endAndWrite)
{
    constexpr size_t UnitBytes = sizeof(Unit);
    // Room for a line up to its limit, the delimiter after its last value and the line end.
    std::unique_ptr<Unit[]> line(new Unit[std::max(LineUnits, LineLimit + delimiterLength + 2)]);
    OdbcStatement statement(connection);
    std::optional<OdbcFailure> failure = statement.AllocationFailure();
    if (!failure)
    {
        failure = statement.ExecDirect(select);
    }
    if (failure)
    {
        log(select, 2);
        LogFormat(2, "Source data read error. %s. %s", failure->error.state, failure->error.message);
        return false;
    }

    SQLSMALLINT columnCount = 0;
    // A result with zero columns fails here as well.
    if (!SQL_SUCCEEDED(QvOdbc::SQLNumResultCols(statement.Handle(), &columnCount)) || columnCount <= 0)
    {
        log("Unable to ascertain number of source columns. FAILED", 3);
        return false;
    }
    if (columnCount > MaxColumns)
    {
        LogFormat(3, "Maximum of %d columns permitted. FAILED", MaxColumns);
        return false;
    }

    std::vector<BoundColumn> columns(static_cast<size_t>(columnCount));
    size_t rowSize = 0;
    for (SQLUSMALLINT i = 0; i < columnCount; ++i)
    {
        BoundColumn& column = columns[i];
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT dataType = 0;
        SQLULEN columnSize = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        CString input;
        input.Format("column %d of the extract", i + 1);
        failure = statement.Check(QvOdbc::SQLDescribeColA(statement.Handle(), static_cast<SQLUSMALLINT>(i + 1),
                                                          reinterpret_cast<SQLCHAR*>(column.name), sizeof column.name,
                                                          &nameLength, &dataType, &columnSize, &digits, &nullable),
                                  "SQLDescribeCol", input);
        if (!failure)
        {
            failure = statement.Check(QvOdbc::SQLColAttributesA(statement.Handle(), static_cast<SQLUSMALLINT>(i + 1),
                                                                SQL_COLUMN_DISPLAY_SIZE, nullptr, 0, nullptr,
                                                                &column.displaySize),
                                      "SQLColAttributes", input);
        }
        if (failure)
        {
            LogFormat(2, "Source data read error. %s", failure->Describe().GetString());
            return false;
        }
        if (columnSize != 0 && column.displaySize == 0)
        {
            // A column that reports a size but no display size is given 256.
            column.displaySize = 256;
        }
        if (column.displaySize >= MaxDisplaySize)
        {
            LogFormat(3, "Column %s has been truncated at %d", column.name, static_cast<int>(MaxDisplaySize));
            column.displaySize = MaxDisplaySize;
        }
        // Each column counts at least 4000 units plus a terminator. For example, narrow display
        // sizes 10 and 6000 give 4001 + 6001 = 10002 bytes, checked against the driver's maximum
        // when one is known.
        rowSize += UnitBytes * (static_cast<size_t>(std::max<SQLLEN>(column.displaySize, 4000)) + 1);
    }
    const std::optional<size_t> maxRowSize =
        QvOdbc::QvOdbcGetMaxRowSize(connection, static_cast<SQLUSMALLINT>(columnCount));
    if (maxRowSize && *maxRowSize < rowSize)
    {
        LogFormat(3, "Total row size %zu bytes is greater than the maximum of %zu. FAILED", rowSize, *maxRowSize);
        return false;
    }

    // One block for the ordinary columns; only wide ones get a buffer of their own.
    constexpr size_t FixedBytes = UnitBytes * static_cast<size_t>(FixedColumnUnits);
    // One block of columnCount slots, each 4001 units; column i starts at i times FixedBytes.
    std::unique_ptr<char[]> fixedBuffers(new char[static_cast<size_t>(columnCount) * FixedBytes]);
    for (SQLUSMALLINT i = 0; i < columnCount; ++i)
    {
        BoundColumn& column = columns[i];
        column.buffer = fixedBuffers.get() + static_cast<size_t>(i) * FixedBytes;
        column.boundBytes = static_cast<SQLLEN>(FixedBytes);
        if (column.displaySize >= FixedColumnUnits)
        {
            // Because of nothrow, a failed allocation falls back to the 4001-unit fixed slot
            // instead of throwing. The own buffer has 4 bytes more than the bound size.
            column.ownBuffer.reset(new (std::nothrow) char[UnitBytes * static_cast<size_t>(column.displaySize) + 4]);
            if (column.ownBuffer)
            {
                column.buffer = column.ownBuffer.get();
                column.boundBytes = static_cast<SQLLEN>(UnitBytes) * (column.displaySize + 1);
            }
            else
            {
                LogFormat(3, "Insufficient virtual memory. Column contained %lld characters. Truncating at 4000",
                          static_cast<long long>(column.displaySize));
            }
        }
        failure = statement.BindCol(static_cast<SQLUSMALLINT>(i + 1), ColumnCType<Unit>(), column.buffer,
                                    column.boundBytes, &column.indicator);
        if (failure)
        {
            LogFormat(2, "Source data read error. %s", failure->Describe().GetString());
            return false;
        }
    }

    rowsRead = 0;
    for (;;)
    {
        // Fetch returns false with no failure at the end of the data, which ends the loop
        // normally.
        if (!statement.Fetch(failure))
        {
            if (!failure)
            {
                break;
            }
            LogFormat(3, "Fetch error on read source table after %d rows. error %s. %s", rowsRead, failure->error.state,
                      failure->error.message);
            return false;
        }
        ++rowsRead;
        size_t length = 0;
        for (int i = 0; i < columnCount; ++i)
        {
            BoundColumn& column = columns[static_cast<size_t>(i)];
            const auto* value = reinterpret_cast<const Unit*>(column.buffer);
            size_t valueLength = 0;
            // A NULL keeps valueLength 0 and writes as an empty field.
            if (column.indicator != SQL_NULL_DATA)
            {
                // SQL_NO_TOTAL, or an indicator at or above the bound bytes, means the driver cut
                // the value, so its length is found by scanning for the terminator. For example, a
                // narrow value of 5000 bytes with 4001 bound bytes keeps 4000 and is logged as a
                // 4000-byte buffer.
                if (column.indicator == SQL_NO_TOTAL || column.indicator >= column.boundBytes)
                {
                    const size_t boundUnits = static_cast<size_t>(column.boundBytes) / UnitBytes;
                    valueLength = static_cast<size_t>(std::find(value, value + boundUnits, Unit(0)) - value);
                    // Every cut is counted, but only the first 10 are logged. The first message is
                    // also kept in firstTruncation.
                    if (++truncatedValues <= LoggedTruncations)
                    {
                        LogFormat(2,
                                  "Row %d, column %d (%s): the value is longer than its %lld-%s fetch buffer and "
                                  "was cut.",
                                  rowsRead, i + 1, column.name, static_cast<long long>(boundUnits - 1),
                                  UnitBytes == 1 ? "byte" : "character");
                        if (truncatedValues == 1)
                        {
                            firstTruncation = lastMessage;
                        }
                    }
                }
                else
                {
                    // The indicator is in bytes, so it is divided by the unit size for wide
                    // columns.
                    valueLength = static_cast<size_t>(column.indicator) / UnitBytes;
                }
            }
            if (trimValues)
            {
                valueLength = TrimmedLength(value, valueLength);
            }
            // The check runs after trimming, so trailing line ends that trimming removes do not
            // abort the extract.
            if (BreaksTheLine(value, valueLength, delimiter, delimiterLength))
            {
                LogFormat(2,
                          "Row %d, column %d (%s) holds the field delimiter or a line end, which the data file "
                          "cannot carry. Extract aborted.",
                          rowsRead, i + 1, column.name);
                return false;
            }
            // For example, a line at 2047000 units with a 1000-unit value reaches 2048000, which
            // is at least LineLimit, so the extract stops before copying.
            if (length + valueLength >= LineLimit)
            {
                log("Output line too large. Exceeds 2MB. Extract aborted.", 2);
                return false;
            }
            std::copy(value, value + valueLength, line.get() + length);
            length += valueLength;
            // No delimiter follows the last column; endAndWrite adds the line end.
            if (i + 1 < columnCount)
            {
                std::copy(delimiter, delimiter + delimiterLength, line.get() + length);
                length += delimiterLength;
            }
        }
        if (!endAndWrite(line.get(), length))
        {
            LogFormat(2, "Write error on the data file %s: %s", dataFileName.GetString(), writer.WriteError().c_str());
            return false;
        }
    }
    // All rows were written; rowsRead holds their count.
    return true;
}

// The ODBC extract into the data file, against the test servers' PostgreSQL and SQLite data sources.
#include "SourceDatabase.h"

#include "loader/OdbcConnection.h"
#include "loader/OdbcEnvironment.h"
#include "loader/OdbcExtract.h"

#include "platform/ProcessLocale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

using ::testing::HasSubstr;

namespace
{
// These are the byte-order marks that the UTF-8-with-mark and UTF-16 cases expect at the start of
// the data file.
const std::string Bom8 = "\xEF\xBB\xBF";
const std::string Bom16 = "\xFF\xFE";

class ExtractDatabaseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Quorvelant::Platform::InitialiseProcessLocale(); }

    void SetUp() override
    {
        // Each test gets its own folder under YVD_TEST_DIR, or under /tmp when that is unset.
        // UniqueName keeps concurrent runs apart, and TearDown removes the folder with everything
        // in it.
        folder = std::string(std::getenv("YVD_TEST_DIR") ? std::getenv("YVD_TEST_DIR") : "/tmp") + "/"
                 + UniqueName("extract");
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Holds all that one extract leaves behind: whether Run succeeded, the file's raw bytes, and
    // the extract's row and truncation counters.
    struct Result
    {
        bool extracted = false;
        std::string bytes;
        int32_t rowsRead = 0;
        int32_t truncatedValues = 0;
        // Every message of the extract, in order.
        std::vector<std::string> messages;
    };

    // One extract over its own connection to the data source (64-bit, user postgres) into a fresh data file.
    Result Run(const char* dataSource, const std::string& select, const ExtractFormat& format)
    {
        OdbcEnvironment environment;
        OdbcConnection connection;
        // These steps use EXPECT, not ASSERT, because ASSERT cannot be used in a function that
        // returns Result. A failed step is recorded and the extract still runs.
        EXPECT_FALSE(environment.Allocate(dataSource));
        EXPECT_FALSE(connection.Allocate(environment.Handle(), dataSource, sizeof(OdbcError::message)));
        const auto failed = connection.Connect(dataSource, "postgres", "unused", Quorvelant::Architecture64,
                                               sizeof(OdbcError::message));
        // failed is dereferenced only when it holds a failure, because the streamed message is
        // evaluated only when the expectation fails.
        EXPECT_FALSE(failed) << failed->Describe().GetString();

        const std::string path = folder + "/data.dat";
        DataFileWriter writer;
        EXPECT_TRUE(writer.Open(path.c_str(), format.encoding));
        Result result;
        // The callback keeps each message in the order it arrives; its int argument is ignored.
        OdbcExtract extract(connection.Handle(), writer, CString(path),
                            [&](const char* message, int) { result.messages.emplace_back(message); });
        result.extracted = extract.Run(select.c_str(), format);
        // The writer is closed before the bytes are read, so buffered output reaches the file.
        // Close's result also reports write failures that only show up at flush time.
        EXPECT_TRUE(writer.Close());
        result.rowsRead = extract.RowsRead();
        result.truncatedValues = extract.TruncatedValues();
        result.bytes = ReadBytes(path);
        return result;
    }

    std::string folder;
};

// Builds an extract format. Trimming and carriage-return line ends default to off, so most cases
// name only the encoding and the delimiter.
ExtractFormat Format(DataFileEncoding encoding, const char* delimiter, bool trimValues = false,
                     bool wideLinesEndInCarriageReturn = false)
{
    ExtractFormat format;
    format.delimiter = delimiter;
    format.trimValues = trimValues;
    format.encoding = encoding;
    format.wideLinesEndInCarriageReturn = wideLinesEndInCarriageReturn;
    return format;
}

// Puts a line feed after each message, for failure output and substring matches.
std::string Joined(const std::vector<std::string>& messages)
{
    std::string text;
    for (const std::string& message : messages)
        text += message + "\n";
    return text;
}

// NULL in the middle, non-ASCII text, an empty string, trailing blanks and a value of blanks only.
std::vector<std::string> AwkwardRows(const std::string& table)
{
    // The table is dropped first, so a table left behind by an interrupted run cannot make the
    // CREATE fail.
    return {"DROP TABLE IF EXISTS " + table,
            "CREATE TABLE " + table + " (id integer, name varchar(20), city varchar(20))",
            "INSERT INTO " + table + " VALUES (1, 'Ann', 'Zürich')",
            "INSERT INTO " + table + " VALUES (2, NULL, 'Bern  ')",
            "INSERT INTO " + table + " VALUES (3, '', NULL)",
            "INSERT INTO " + table + " VALUES (4, '   ', 'x')"};
}
} // namespace

TEST_F(ExtractDatabaseTest, DataFilesAreByteExactPerEncodingTargetAndSource)
{
    const std::string table = UniqueName("extract_rows");
    RunOnDataSource("yvd_pg", AwkwardRows(table));
    RunOnDataSource("yvd_sqlite", AwkwardRows(table));
    const std::string select = "SELECT id, name, city FROM " + table + " ORDER BY id";

    // The rows come in id order. NULL and the empty string both come out as nothing between
    // delimiters, and CR LF ends each narrow and UTF-8 line.
    const std::string kept = "1|Ann|Zürich\r\n2||Bern  \r\n3||\r\n4|   |x\r\n";
    // Trimmed values lose trailing white space; blanks only keep one.
    const std::string trimmed = "1|Ann|Zürich\r\n2||Bern\r\n3||\r\n4| |x\r\n";
    using E = DataFileEncoding;
    const struct
    {
        const char* dataSource;
        ExtractFormat format;
        std::string expected;
    } cases[] = {
        {"yvd_pg", Format(E::Narrow, "|"), kept},
        {"yvd_pg", Format(E::Narrow, "|", true), trimmed},
        {"yvd_pg", Format(E::Narrow, "~|~"), "1~|~Ann~|~Zürich\r\n2~|~~|~Bern  \r\n3~|~~|~\r\n4~|~   ~|~x\r\n"},
        {"yvd_pg", Format(E::Utf8WithBom, "|"), Bom8 + kept},
        {"yvd_pg", Format(E::Utf8NoBom, "|"), kept},
        {"yvd_pg", Format(E::Utf8NoBom, "|", true), trimmed},
        // UTF-16 lines end in one unit: carriage return (SQL Server targets) or line feed.
        {"yvd_pg", Format(E::Utf16, "|", true, true), Bom16 + Utf16Bytes("1|Ann|Zürich\r2||Bern\r3||\r4| |x\r")},
        {"yvd_pg", Format(E::Utf16, "|"), Bom16 + Utf16Bytes("1|Ann|Zürich\n2||Bern  \n3||\n4|   |x\n")},
        {"yvd_sqlite", Format(E::Narrow, "|"), kept},
        {"yvd_sqlite", Format(E::Utf8WithBom, "|", true), Bom8 + trimmed},
        {"yvd_sqlite", Format(E::Utf16, ","), Bom16 + Utf16Bytes("1,Ann,Zürich\n2,,Bern  \n3,,\n4,   ,x\n")},
    };
    // Each case runs its own extract over a fresh connection and data file. SCOPED_TRACE names the
    // data source, encoding, trim flag and delimiter in any failure.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.dataSource) + " encoding " + std::to_string(static_cast<int>(c.format.encoding))
                     + " trim " + std::to_string(c.format.trimValues) + " delimiter " + c.format.delimiter.str());
        const Result result = Run(c.dataSource, select, c.format);
        EXPECT_TRUE(result.extracted) << Joined(result.messages);
        EXPECT_EQ(result.bytes, c.expected);
        // Every case reads four rows and cuts none, since no value here is longer than its buffer.
        EXPECT_EQ(result.rowsRead, 4);
        EXPECT_EQ(result.truncatedValues, 0);
    }
    RunOnDataSource("yvd_pg", {"DROP TABLE " + table});
    RunOnDataSource("yvd_sqlite", {"DROP TABLE " + table});
}

TEST_F(ExtractDatabaseTest, AValueTheFileCannotCarryFailsTheExtractNamingRowAndColumn)
{
    const std::string table = UniqueName("extract_breaking");
    // Row 2 holds the delimiter, row 3 a line feed and row 4 a carriage return. The E'' strings
    // make PostgreSQL turn the escapes into those characters.
    RunOnDataSource("yvd_pg", {"DROP TABLE IF EXISTS " + table, "CREATE TABLE " + table + " (id integer, note text)",
                               "INSERT INTO " + table
                                   + " VALUES (1, 'fine'), (2, 'a|b'), (3, E'two\\nlines'),"
                                     " (4, E'cr\\rhere')"});
    // failingRow counts rows in the order the extract reads them, not by id. With id <> 2 AND id <
    // 4 the rows are ids 1 and 3, so the line feed of id 3 fails row 2; with id = 4 the carriage
    // return fails row 1.
    const struct
    {
        const char* condition;
        DataFileEncoding encoding;
        int failingRow;
    } cases[] = {
        {"id <= 2", DataFileEncoding::Narrow, 2}, {"id <> 2 AND id < 4", DataFileEncoding::Narrow, 2},
        {"id = 4", DataFileEncoding::Narrow, 1},  {"id <= 2", DataFileEncoding::Utf8NoBom, 2},
        {"id >= 3", DataFileEncoding::Utf16, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.condition);
        const Result result = Run("yvd_pg", "SELECT id, note FROM " + table + " WHERE " + c.condition + " ORDER BY id",
                                  Format(c.encoding, "|"));
        EXPECT_FALSE(result.extracted);
        ASSERT_FALSE(result.messages.empty());
        // The abort message is the last message, so the extract stops at the first value the file
        // cannot carry.
        EXPECT_EQ(result.messages.back(),
                  "Row " + std::to_string(c.failingRow)
                      + ", column 2 (note) holds the field delimiter or a line end, which the data file cannot "
                        "carry. Extract aborted.");
    }
    RunOnDataSource("yvd_pg", {"DROP TABLE " + table});
}

TEST_F(ExtractDatabaseTest, AValueLongerThanItsBufferIsCountedAndReported)
{
    // 3,000 two-byte characters overflow the 4,000-byte narrow buffer but fit 4,000 wide units; 2,500
    // characters outside the basic plane need 5,000 units.
    const std::string table = UniqueName("extract_long");
    // Both columns are declared varchar(4000), so PostgreSQL stores the values whole and only the
    // fetch buffers cut them. The U& literal gives one character by its code number.
    RunOnDataSource("yvd_pg",
                    {"DROP TABLE IF EXISTS " + table, "CREATE TABLE " + table + " (v varchar(4000), w varchar(4000))",
                     "INSERT INTO " + table + " VALUES (repeat('é', 3000), repeat(U&'\\+01F600', 2500))"});
    const Result cut = Run("yvd_pg", "SELECT v FROM " + table, Format(DataFileEncoding::Narrow, "|"));
    EXPECT_TRUE(cut.extracted);
    EXPECT_EQ(cut.truncatedValues, 1);
    EXPECT_THAT(Joined(cut.messages),
                HasSubstr("Row 1, column 1 (v): the value is longer than its 4000-byte fetch buffer and was cut."));
    // The whole value would take 6000 bytes; a file smaller than that shows the cut value was
    // written, not the full one.
    EXPECT_LT(cut.bytes.size(), 6000u);

    const Result whole = Run("yvd_pg", "SELECT v, w FROM " + table, Format(DataFileEncoding::Utf8NoBom, "|"));
    EXPECT_TRUE(whole.extracted);
    // In UTF-8 the v column fits, 3000 characters in 4000 wide units, so only w is cut.
    EXPECT_EQ(whole.truncatedValues, 1);
    EXPECT_THAT(
        Joined(whole.messages),
        HasSubstr("Row 1, column 2 (w): the value is longer than its 4000-character fetch buffer and was cut."));
    std::string accents;
    for (int i = 0; i < 3000; ++i)
        accents += "é";
    // The first field is compared whole together with its delimiter: 3000 two-byte characters
    // followed by the bar.
    EXPECT_EQ(whole.bytes.substr(0, accents.size() + 1), accents + "|");
    RunOnDataSource("yvd_pg", {"DROP TABLE " + table});
}

TEST_F(ExtractDatabaseTest, StatementsWithoutRowsOfColumnsFail)
{
    // A missing table fails at execution with the driver's state. A SET statement runs but returns
    // no result columns, so the step that counts columns fails.
    const struct
    {
        const char* select;
        const char* message;
    } cases[] = {
        {"SELECT id FROM extract_no_such_table", "Source data read error. 42P01. "},
        {"SET search_path TO public", "Unable to ascertain number of source columns. FAILED"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.select);
        const Result result = Run("yvd_pg", c.select, Format(DataFileEncoding::Narrow, "|"));
        EXPECT_FALSE(result.extracted);
        ASSERT_FALSE(result.messages.empty());
        EXPECT_THAT(result.messages.back(), HasSubstr(c.message));
    }
}

TEST(DataFileWriter, WritesFailingLateAreReportedAtClose)
{
    // A file size limit of 0 stands in for a full disk: a data file is always a new file, never a device.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("late_failure_" + std::to_string(::getpid()) + ".dat");
    DataFileWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str(), DataFileEncoding::Narrow));
    // The hard limit is kept as it was, so the soft limit can be put back below without extra
    // privileges.
    rlimit saved = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const rlimit none = {0, saved.rlim_max};
    // SIGXFSZ is ignored because going past the file size limit would otherwise end the process;
    // with it ignored, the write fails with EFBIG.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    // The buffer takes the bytes; the system refuses them when they are flushed.
    const bool written = writer.Write("row\r\n", 5);
    // Close flushes the buffered row, which the zero limit refuses. The limit and the signal
    // handler are restored before the checks.
    const bool closed = writer.Close();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    std::filesystem::remove(path);
    EXPECT_TRUE(written);
    EXPECT_FALSE(closed);
    EXPECT_THAT(writer.WriteError(), HasSubstr("File too large"));

    // A folder that does not exist makes Open fail and leaves the writer closed.
    EXPECT_FALSE(writer.Open("/nonexistent-folder/data.dat", DataFileEncoding::Narrow));
    EXPECT_FALSE(writer.IsOpen());
}

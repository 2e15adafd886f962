// The ODBC extract into the data file, against the test servers' PostgreSQL and SQLite data sources.
#include "CLoaderProbe.h"
#include "SourceDatabase.h"

#include "platform/ProcessLocale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::HasSubstr;

namespace
{
const std::string Bom8 = "\xEF\xBB\xBF";
const std::string Bom16 = "\xFF\xFE";

class Extract : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Quorvelant::Platform::InitialiseProcessLocale(); }

    void SetUp() override
    {
        folder = std::string(std::getenv("YVD_TEST_DIR") ? std::getenv("YVD_TEST_DIR") : "/tmp") + "/"
                 + UniqueName("extract");
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Connects the engine's source to the data source, as the driver's source look-up would.
    void ConnectSource(CLoaderProbe& loader, const char* dataSource)
    {
        loader.sourceDsn.Assign(dataSource);
        loader.sourceUser.Assign("postgres");
        loader.sourcePassword.Assign("unused");
        loader.sourceDsnArchitecture = Quorvelant::Architecture64;
        ASSERT_TRUE(loader.ConnectODBCSource()) << loader.runLog.c_str();
    }

    struct Result
    {
        bool extracted = false;
        std::string bytes;
    };

    Result Run(CLoaderProbe& loader, const std::string& select, DataFileEncoding encoding)
    {
        loader.extractSelect.Assign(select.c_str());
        loader.utf8DataFile = encoding == DataFileEncoding::Utf8WithBom || encoding == DataFileEncoding::Utf8NoBom;
        loader.utf8NoBom = encoding == DataFileEncoding::Utf8NoBom;
        loader.unicodeDataFile = encoding == DataFileEncoding::Utf16;
        const std::string path = folder + "/data.dat";
        EXPECT_TRUE(loader.dataFile.Open(path.c_str(), encoding));
        Result result;
        result.extracted = encoding == DataFileEncoding::Narrow ? loader.ExtractToFile() : loader.ExtractToFileWide();
        EXPECT_TRUE(loader.dataFile.Close());
        loader.DisconnectSource();
        result.bytes = ReadBytes(path);
        return result;
    }

    std::string folder;
};

// NULL in the middle, non-ASCII text, an empty string, trailing blanks and a value of blanks only.
std::vector<std::string> AwkwardRows(const std::string& table)
{
    return {"DROP TABLE IF EXISTS " + table,
            "CREATE TABLE " + table + " (id integer, name varchar(20), city varchar(20))",
            "INSERT INTO " + table + " VALUES (1, 'Ann', 'Zürich')",
            "INSERT INTO " + table + " VALUES (2, NULL, 'Bern  ')",
            "INSERT INTO " + table + " VALUES (3, '', NULL)",
            "INSERT INTO " + table + " VALUES (4, '   ', 'x')"};
}
} // namespace

TEST_F(Extract, DataFilesAreByteExactPerEncodingTargetAndSource)
{
    const std::string table = UniqueName("extract_rows");
    RunOnDataSource("yvd_pg", AwkwardRows(table));
    RunOnDataSource("yvd_sqlite", AwkwardRows(table));
    const std::string select = "SELECT id, name, city FROM " + table + " ORDER BY id";

    const std::string kept = "1|Ann|Zürich\r\n2||Bern  \r\n3||\r\n4|   |x\r\n";
    // SQL Server, Teradata and Oracle targets lose trailing white space; blanks only keep one.
    const std::string trimmed = "1|Ann|Zürich\r\n2||Bern\r\n3||\r\n4| |x\r\n";
    const struct
    {
        const char* dataSource;
        DataFileEncoding encoding;
        int targetKind;
        const char* delimiter;
        std::string expected;
    } cases[] = {
        {"yvd_pg", DataFileEncoding::Narrow, 1, "|", kept},
        {"yvd_pg", DataFileEncoding::Narrow, 5, "|", trimmed},
        {"yvd_pg", DataFileEncoding::Narrow, 4, "|", trimmed},
        {"yvd_pg", DataFileEncoding::Narrow, 1, "~|~",
         "1~|~Ann~|~Zürich\r\n2~|~~|~Bern  \r\n3~|~~|~\r\n4~|~   ~|~x\r\n"},
        {"yvd_pg", DataFileEncoding::Utf8WithBom, 1, "|", Bom8 + kept},
        {"yvd_pg", DataFileEncoding::Utf8NoBom, 1, "|", kept},
        // The wide extract trims for SQL Server and Oracle only.
        {"yvd_pg", DataFileEncoding::Utf8NoBom, 4, "|", kept},
        {"yvd_pg", DataFileEncoding::Utf8NoBom, 5, "|", trimmed},
        // UTF-16 lines end in one unit: carriage return for SQL Server, line feed otherwise.
        {"yvd_pg", DataFileEncoding::Utf16, 2, "|", Bom16 + Utf16Bytes("1|Ann|Zürich\r2||Bern\r3||\r4| |x\r")},
        {"yvd_pg", DataFileEncoding::Utf16, 1, "|", Bom16 + Utf16Bytes("1|Ann|Zürich\n2||Bern  \n3||\n4|   |x\n")},
        {"yvd_sqlite", DataFileEncoding::Narrow, 1, "|", kept},
        {"yvd_sqlite", DataFileEncoding::Utf8WithBom, 5, "|", Bom8 + trimmed},
        {"yvd_sqlite", DataFileEncoding::Utf16, 1, ",", Bom16 + Utf16Bytes("1,Ann,Zürich\n2,,Bern  \n3,,\n4,   ,x\n")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.dataSource) + " encoding " + std::to_string(static_cast<int>(c.encoding))
                     + " target " + std::to_string(c.targetKind) + " delimiter " + c.delimiter);
        LoaderFixture f;
        ConnectSource(*f.loader, c.dataSource);
        f.loader->targetKind = static_cast<Quorvelant::DatabaseType>(c.targetKind);
        f.loader->fileDelimiter.Assign(c.delimiter);
        const Result result = Run(*f.loader, select, c.encoding);
        EXPECT_TRUE(result.extracted) << f.loader->runLog.c_str();
        EXPECT_EQ(result.bytes, c.expected);
        EXPECT_EQ(f.loader->rowsRead, 4);
        EXPECT_EQ(f.loader->truncatedValues, 0);
    }
    RunOnDataSource("yvd_pg", {"DROP TABLE " + table});
    RunOnDataSource("yvd_sqlite", {"DROP TABLE " + table});
}

TEST_F(Extract, AValueTheFileCannotCarryFailsTheExtractNamingRowAndColumn)
{
    const std::string table = UniqueName("extract_breaking");
    RunOnDataSource("yvd_pg", {"DROP TABLE IF EXISTS " + table, "CREATE TABLE " + table + " (id integer, note text)",
                               "INSERT INTO " + table
                                   + " VALUES (1, 'fine'), (2, 'a|b'), (3, E'two\\nlines'),"
                                     " (4, E'cr\\rhere')"});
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
        LoaderFixture f;
        ConnectSource(*f.loader, "yvd_pg");
        f.loader->targetKind = Quorvelant::DatabaseOther;
        f.loader->fileDelimiter.Assign("|");
        const Result result =
            Run(*f.loader, "SELECT id, note FROM " + table + " WHERE " + c.condition + " ORDER BY id", c.encoding);
        EXPECT_FALSE(result.extracted);
        EXPECT_EQ(std::string(f.loader->lastMessage.c_str()),
                  "Row " + std::to_string(c.failingRow)
                      + ", column 2 (note) holds the field delimiter or a line end, which the data file cannot "
                        "carry. Extract aborted.\r\n");
    }
    RunOnDataSource("yvd_pg", {"DROP TABLE " + table});
}

TEST_F(Extract, AValueLongerThanItsBufferIsCountedAndReported)
{
    // 3,000 two-byte characters overflow the 4,000-byte narrow buffer but fit 4,000 wide units; 2,500
    // characters outside the basic plane need 5,000 units.
    const std::string table = UniqueName("extract_long");
    RunOnDataSource("yvd_pg",
                    {"DROP TABLE IF EXISTS " + table, "CREATE TABLE " + table + " (v varchar(4000), w varchar(4000))",
                     "INSERT INTO " + table + " VALUES (repeat('é', 3000), repeat(U&'\\+01F600', 2500))"});
    LoaderFixture narrow;
    ConnectSource(*narrow.loader, "yvd_pg");
    narrow.loader->fileDelimiter.Assign("|");
    const Result cut = Run(*narrow.loader, "SELECT v FROM " + table, DataFileEncoding::Narrow);
    EXPECT_TRUE(cut.extracted);
    EXPECT_EQ(narrow.loader->truncatedValues, 1);
    EXPECT_THAT(narrow.loader->runLog.c_str(),
                HasSubstr("Row 1, column 1 (v): the value is longer than its 4000-byte fetch buffer and was cut."));
    EXPECT_LT(cut.bytes.size(), 6000u);

    LoaderFixture wide;
    ConnectSource(*wide.loader, "yvd_pg");
    wide.loader->fileDelimiter.Assign("|");
    const Result whole = Run(*wide.loader, "SELECT v, w FROM " + table, DataFileEncoding::Utf8NoBom);
    EXPECT_TRUE(whole.extracted);
    EXPECT_EQ(wide.loader->truncatedValues, 1);
    EXPECT_THAT(
        wide.loader->runLog.c_str(),
        HasSubstr("Row 1, column 2 (w): the value is longer than its 4000-character fetch buffer and was cut."));
    std::string accents;
    for (int i = 0; i < 3000; ++i)
        accents += "é";
    EXPECT_EQ(whole.bytes.substr(0, accents.size() + 1), accents + "|");
    RunOnDataSource("yvd_pg", {"DROP TABLE " + table});
}

TEST_F(Extract, StatementsWithoutRowsOfColumnsFail)
{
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
        LoaderFixture f;
        ConnectSource(*f.loader, "yvd_pg");
        f.loader->fileDelimiter.Assign("|");
        EXPECT_FALSE(Run(*f.loader, c.select, DataFileEncoding::Narrow).extracted);
        EXPECT_THAT(f.loader->lastMessage.c_str(), HasSubstr(c.message));
    }
}

TEST(DataFileWriter, WritesFailingLateAreReportedAtClose)
{
    DataFileWriter writer;
    ASSERT_TRUE(writer.Open("/dev/full", DataFileEncoding::Narrow));
    // The buffer takes the bytes; the device refuses them when they are flushed.
    EXPECT_TRUE(writer.Write("row\r\n", 5));
    EXPECT_FALSE(writer.Close());
    EXPECT_THAT(writer.WriteError(), HasSubstr("No space left on device"));

    EXPECT_FALSE(writer.Open("/nonexistent-folder/data.dat", DataFileEncoding::Narrow));
    EXPECT_FALSE(writer.IsOpen());
}

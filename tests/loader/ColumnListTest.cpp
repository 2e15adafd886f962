// The column lists of an extract and a load, from the fixture repository's column definitions.
#include "CLoaderProbe.h"

#include "tests/fixtures/repository/TestRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

using ::testing::HasSubstr;

namespace
{
// Points the loader at the fixture repository and writes the object key into objectKeyText's
// buffer in decimal, using at most 64 bytes with the terminator. ASSERT_TRUE returns only from
// this helper, so a failed connection is reported and the calling test goes on.
void ConnectTo(CLoaderProbe& loader, const TestRepository& repository, int objectKey)
{
    loader.metaDsn = repository.DataSource();
    loader.metaUserName = TestRepository::User();
    loader.metaPassword = "unused";
    loader.metaSchema = TestRepository::SchemaPrefix();
    loader.metaDsnArchitecture = Quorvelant::Architecture64;
    loader.objectName = "load_columns";
    loader.object.objType = 8;
    std::snprintf(loader.objectKeyText.data(), 64, "%d", objectKey);
    ASSERT_TRUE(loader.ConnectODBCDW()) << loader.runLog.c_str();
}

// Allocates 4194304 bytes and sets only the first to the terminator, so the buffer reads as an
// empty string until the column-list build writes into it. Each Teradata-target build below gets
// three such buffers.
std::unique_ptr<char[]> EmptyList()
{
    std::unique_ptr<char[]> list(new char[4194304]);
    list[0] = '\0';
    return list;
}
} // namespace

TEST(ColumnListRepositoryTest, ExpressionsNamesAndTargetFieldTypes)
{
    // Five columns, each showing one rule of the select expression. c1 gives table.column. c2 has
    // a table and column with blanks and a transform that is only a comment, so the column is
    // used. c3's transform is trimmed and its trailing comment dropped, giving upper(x). c4 has
    // neither table nor column and numeric flag Y, giving 0. c5 has a table but no column and flag
    // N, giving ''.
    TestRepository repository("eng_cols");
    repository.Execute(R"(
        INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_src_table, lc_src_column,
                                 lc_transform_type, lc_transform_code, lc_numeric_flag, lc_order)
        VALUES (1000, 1, 'c1', 'NVARCHAR2(20)', 'T', 'C', NULL, NULL, NULL, 1),
               (1000, 2, 'c2', 'DATE', 'Order Table', 'Order Date', 'D', '-- only a comment', NULL, 2),
               (1000, 3, 'c3', 'NUMBER(10)', 'T', 'X', 'D', E'  upper(x) -- shout\n  ', NULL, 3),
               (1000, 4, 'c4', 'varchar(20)', NULL, NULL, NULL, NULL, 'Y', 4),
               (1000, 5, 'c5', 'DECIMAL(10,2)', 'T', NULL, NULL, NULL, 'N', 5);)");
    // Across the cases, the target kind and the source flags change only how the lists are
    // written. A SQL Server source brackets each part of c2 and a text source drops the table.
    // Kind 5 adds a type or a date format to some fields. Kind 4 separates every item with a line
    // end and a comma.
    const struct
    {
        const char* name;
        int targetKind;
        bool sqlServerSource;
        bool textSource;
        const char* select;
        const char* fields;
    } cases[] = {
        {"other", 1, false, false, "T.C,Order Table.Order Date,upper(x),0,''", "c1,c2,c3,c4,c5"},
        {"SQL Server source", 1, true, false, "T.C,[Order Table].[Order Date],upper(x),0,''", "c1,c2,c3,c4,c5"},
        {"text source", 1, false, true, "C,Order Date,upper(x),0,''", "c1,c2,c3,c4,c5"},
        {"Oracle target", 5, false, false, "T.C,Order Table.Order Date,upper(x),0,''",
         "c1 CHAR(40),c2 date 'YYYY-MM-DD HH24:MI:SS',c3,c4 CHAR(20),c5"},
        {"Teradata target", 4, false, false, "T.C\r\n, Order Table.Order Date\r\n, upper(x)\r\n, 0\r\n, ''",
         "c1\r\n, c2\r\n, c3\r\n, c4\r\n, c5"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LoaderFixture f;
        ConnectTo(*f.loader, repository, 1000);
        f.loader->targetStep.targetKind = static_cast<Quorvelant::DatabaseType>(c.targetKind);
        f.loader->sourceStep.sourceIsSqlServer = c.sqlServerSource;
        f.loader->sourceStep.sourceIsText = c.textSource;
        // The Teradata build writes into these three buffers, so they must exist before
        // BuildColumnList runs; the other cases never set them.
        if (c.targetKind == 4)
        {
            f.loader->targetStep.teradataColumnDefinitions = EmptyList();
            f.loader->targetStep.teradataFieldLayout = EmptyList();
            f.loader->targetStep.teradataInsertValues = EmptyList();
        }
        EXPECT_TRUE(f.loader->BuildColumnList(true)) << f.loader->runLog.c_str();
        EXPECT_STREQ(f.loader->extractStep.selectColumnList.c_str(), c.select);
        // The load column names are the column keys in order, the same for every case.
        EXPECT_STREQ(f.loader->extractStep.loadColumnNames.c_str(), "1,2,3,4,5");
        EXPECT_STREQ(f.loader->extractStep.loaderFieldList.c_str(), c.fields);
        if (c.targetKind == 4)
        {
            // c1 and c4, both of 20-character types, get VARCHAR(23) and the others VARCHAR(50).
            // c2, typed DATE, is the only insert value with a format, and it gets the default one
            // because its transform is only a comment.
            EXPECT_STREQ(f.loader->targetStep.teradataColumnDefinitions.get(),
                         "c1 (VARCHAR(23))\r\n, c2 (VARCHAR(50))\r\n, c3 (VARCHAR(50))\r\n, c4 (VARCHAR(23))\r\n, "
                         "c5 (VARCHAR(50))");
            EXPECT_STREQ(f.loader->targetStep.teradataInsertValues.get(),
                         ":c1\r\n, :c2 (DATE, FORMAT 'YYYY-MM-DDBHH:MI:SS')\r\n, :c3\r\n, :c4\r\n, :c5");
            // The layout is fixed-width text. Its first 62 characters are compared whole; after
            // that, the test checks only that the first field line ends in ";" and a newline
            // before c2's line.
            const std::string layout = f.loader->targetStep.teradataFieldLayout.get();
            EXPECT_EQ(layout.substr(0, 62), "  .Field  c1                             *         VARCHAR(23)");
            EXPECT_THAT(layout, HasSubstr("VARCHAR(23);\n  .Field  c2     "));
        }
        // Each case connects its own fixture, so each one disconnects before the next.
        f.loader->DisconnectMetadata();
    }
}

TEST(ColumnListRepositoryTest, AtMost2048Columns)
{
    // Trace: the first insert puts n = 1..2048 under key 1000 and n = 2049 under key 1001, since
    // (n > 2048)::int is 0 or 1. The second insert adds n = 1..2048 to key 1001. So key 1000 has
    // exactly 2048 columns and key 1001 has 2049.
    TestRepository repository("eng_cols_many");
    repository.Execute("INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_src_table, lc_src_column, "
                       "lc_order) SELECT 1000 + (n > 2048)::int, n, 'c' || n, 't', 'c' || n, n "
                       "FROM generate_series(1, 2049) AS n;"
                       "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_src_table, lc_src_column, "
                       "lc_order) SELECT 1001, n, 'c' || n, 't', 'c' || n, n FROM generate_series(1, 2048) AS n;");
    LoaderFixture accepted;
    ConnectTo(*accepted.loader, repository, 1000);
    EXPECT_TRUE(accepted.loader->BuildColumnList(false)) << accepted.loader->lastMessage.c_str();
    // Accepting all 2048 columns means the list ends with keys 2047 and 2048.
    EXPECT_THAT(accepted.loader->extractStep.loadColumnNames.c_str(), testing::EndsWith(",2047,2048"));
    accepted.loader->DisconnectMetadata();

    LoaderFixture refused;
    ConnectTo(*refused.loader, repository, 1001);
    // One column over the limit makes the build return false, with a message that names the
    // object.
    EXPECT_FALSE(refused.loader->BuildColumnList(false));
    EXPECT_STREQ(refused.loader->lastMessage.c_str(),
                 "load_columns contains more than the 2048 column limitation. Load aborted.\r\n");
    refused.loader->DisconnectMetadata();
}

// The Teradata scripts take each column's name, type and date format into their lines: a line end there, or a
// ";" in a name or a date format, would start a statement of the utility's own, and a name that is no bare
// name or a date format that ends its literal would change the layout, and a comment marker would hide the
// rest of its line or cut a date format short: the list is refused with the column named.
TEST(ColumnListRepositoryTest, TeradataColumnTextsThatWouldStartAStatementAreRefused)
{
    // Each object key holds one column text that breaks one rule, except 1017, whose near misses
    // must pass. Key 1002's format holds a quote, a ";" and a line end, yet the expected message
    // names the line end. Key 1001 names character 13 of its "\r\n". So the first control
    // character found is reported, ahead of the other signs.
    TestRepository repository("eng_cols_hostile");
    repository.Execute(R"(
        INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_src_table, lc_src_column,
                                 lc_transform_type, lc_transform_code, lc_order)
        VALUES (1000, 1, E'c1\n.OS touch pwned', 'varchar(10)', 'T', 'C', NULL, NULL, 1),
               (1001, 1, 'c1', 'varchar(10)', 'T', 'C', NULL, NULL, 1),
               (1001, 2, 'c2', E'varchar(10)\r\n.OS touch pwned', 'T', 'C', NULL, NULL, 2),
               (1002, 1, 'c1', 'DATE', 'T', 'C', 'D', E'YYYY-MM-DD'';\n.OS touch pwned', 1),
               (1003, 1, 'c1', 'varchar(10)', 'T', 'C', NULL, NULL, 1),
               (1003, 2, 'balance;.OS touch pwned', 'varchar(10)', 'T', 'C', NULL, NULL, 2),
               (1004, 1, 'c1', 'DATE', 'T', 'C', 'D', 'YYYY-MM-DD''));OS touch pwned;', 1),
               (1005, 1, 'c1', 'date', 'T', 'C', 'D', 'YYYY-MM-DD;OS touch pwned', 1),
               (1006, 1, 'balance (VARCHAR(5)), x', 'varchar(10)', 'T', 'C', NULL, NULL, 1),
               (1007, 1, 'a,b', 'varchar(10)', 'T', 'C', NULL, NULL, 1),
               (1008, 1, 'a)', 'varchar(10)', 'T', 'C', NULL, NULL, 1),
               (1009, 1, '"a"', 'varchar(10)', 'T', 'C', NULL, NULL, 1),
               (1010, 1, E'a\tb', 'varchar(10)', 'T', 'C', NULL, NULL, 1),
               (1011, 1, 'bal--x', 'varchar(10)', 'T', 'C', NULL, NULL, 1),
               (1012, 1, 'a/*b', 'varchar(10)', 'T', 'C', NULL, NULL, 1),
               (1013, 1, 'a*/b', 'varchar(10)', 'T', 'C', NULL, NULL, 1),
               (1014, 1, 'c1', 'DATE', 'T', 'C', 'D', 'YYYY-MM-DD--x', 1),
               (1015, 1, 'c1', 'DATE', 'T', 'C', 'D', 'YYYY/*MM', 1),
               (1016, 1, 'c1', 'DATE', 'T', 'C', 'D', 'YYYY*/MM', 1),
               (1017, 1, 'a-b', 'varchar(10)', 'T', 'C', NULL, NULL, 1),
               (1017, 2, 'd1', 'DATE', 'T', 'C', 'D', 'YYYY/MM/DD', 2),
               (1017, 3, 'd2', 'DATE', 'T', 'C', 'D', 'YYYY-MM-DD', 3),
               (1017, 4, 'd3', 'DATE', 'T', 'C', 'D', '-- no format', 4);)");
    // Only the start of lastMessage is compared, so the shorter expected texts check the column,
    // the field and the sign named, and leave out the rest of the sentence.
    const struct
    {
        int objectKey;
        const char* message;
    } cases[] = {
        {1000, "The name of column 1 of load table load_columns holds a line end (character 10), which a line of the "
               "Teradata load script cannot hold; the Teradata load script is not written.\r\n"},
        {1001, "The data type of column 2 of load table load_columns holds a line end (character 13)"},
        {1002, "The date format of column 1 of load table load_columns holds a line end (character 10)"},
        {1003, "The name of column 2 of load table load_columns holds \";\", which would end a statement of the "
               "Teradata load script; the Teradata load script is not written.\r\n"},
        {1004, "The date format of column 1 of load table load_columns holds \"'\", which would end its literal in "
               "the Teradata load script; the Teradata load script is not written.\r\n"},
        {1005, "The date format of column 1 of load table load_columns holds \";\", which would end a statement"},
        {1006, "The name of column 1 of load table load_columns holds a blank, where the Teradata load script uses it "
               "as one unquoted word; the Teradata load script is not written.\r\n"},
        {1007, "The name of column 1 of load table load_columns holds \",\", which would end the bare name in the "
               "Teradata load script; the Teradata load script is not written.\r\n"},
        {1008, "The name of column 1 of load table load_columns holds \")\""},
        {1009, "The name of column 1 of load table load_columns holds \"\"\""},
        {1010, "The name of column 1 of load table load_columns holds a tab"},
        {1011, "The name of column 1 of load table load_columns holds \"--\", which would start or end a comment in "
               "the Teradata load script; the Teradata load script is not written.\r\n"},
        {1012, "The name of column 1 of load table load_columns holds \"/*\", which would start or end a comment"},
        {1013, "The name of column 1 of load table load_columns holds \"*/\", which would start or end a comment"},
        {1014, "The date format of column 1 of load table load_columns holds \"--\", which would start or end a "
               "comment in the Teradata load script; the Teradata load script is not written.\r\n"},
        {1015, "The date format of column 1 of load table load_columns holds \"/*\""},
        {1016, "The date format of column 1 of load table load_columns holds \"*/\""},
    };
    // Sets up each fixture as a Teradata target with fresh, empty column-list buffers, since the
    // build writes into them.
    const auto connect = [&](LoaderFixture& f, int objectKey) {
        ConnectTo(*f.loader, repository, objectKey);
        f.loader->targetStep.targetKind = Quorvelant::DatabaseTeradata;
        f.loader->targetStep.teradataColumnDefinitions = EmptyList();
        f.loader->targetStep.teradataFieldLayout = EmptyList();
        f.loader->targetStep.teradataInsertValues = EmptyList();
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.objectKey);
        LoaderFixture f;
        connect(f, c.objectKey);
        // A refusal is a false return with the reason in lastMessage. A sound column before the
        // offending one, as in keys 1001 and 1003, does not prevent the second column from being
        // named.
        EXPECT_FALSE(f.loader->BuildColumnList(true));
        EXPECT_THAT(f.loader->lastMessage.c_str(), testing::StartsWith(c.message));
        f.loader->DisconnectMetadata();
    }

    // A single "-" or "/" starts nothing; a transform code that is a comment only leaves the default format.
    LoaderFixture f;
    // Key 1017 must build. "a-b" holds a single dash and d1's format a single slash. d2's format
    // is used as written. d3's "-- no format" is only a comment, so d3 gets the default format.
    connect(f, 1017);
    EXPECT_TRUE(f.loader->BuildColumnList(true)) << f.loader->lastMessage.c_str();
    EXPECT_STREQ(f.loader->targetStep.teradataInsertValues.get(),
                 ":a-b\r\n, :d1 (DATE, FORMAT 'YYYY/MM/DD')\r\n, :d2 (DATE, FORMAT 'YYYY-MM-DD')\r\n, :d3 (DATE, "
                 "FORMAT 'YYYY-MM-DDBHH:MI:SS')");
    f.loader->DisconnectMetadata();
}

/*
 * Checks the tables that turn codes into display names and back, and the predicates that classify
 * object and database types. Several of these read the repository type from the global connection
 * set by SetMetadataConnection, so each test that depends on it sets it first. Object type names
 * can be overridden at run time, and ResetObjectTypeNames clears the overrides.
 */
#include "metadata/NameTables.h"
#include "metadata/MetadataConnectionSettings.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(NameTablesTest, ConnectionTypeCodes)
{
    // Parsing is case-sensitive, and unknown or empty text gives 0.
    EXPECT_EQ(ParseConnectionTypeCode("Unix"), 3);
    EXPECT_EQ(ParseConnectionTypeCode("unix"), 0);
    EXPECT_EQ(ParseConnectionTypeCode(""), 0);
    EXPECT_EQ(ParseConnectionTypeCode("Z"), 8);
    EXPECT_EQ(ParseConnectionTypeCode("X"), 0);
    // Codes outside 1 to 8 give an empty string. The loop checks that every code in that range
    // parses back to itself.
    EXPECT_EQ(GetConnectionTypeCode(0), "");
    EXPECT_EQ(GetConnectionTypeCode(7), "H");
    EXPECT_EQ(GetConnectionTypeCode(9), "");
    EXPECT_EQ(GetConnectionTypeCode(-1), "");
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(ParseConnectionTypeCode(GetConnectionTypeCode(i)), i);
}

TEST(NameTablesTest, DatabaseTypeNames)
{
    // Types above 13 or below 0 read Unknown.
    EXPECT_EQ(GetDatabaseTypeName(0), "(local)");
    EXPECT_EQ(GetDatabaseTypeName(11), "PDW");
    EXPECT_EQ(GetDatabaseTypeName(13), "Custom*");
    EXPECT_EQ(GetDatabaseTypeName(14), "Unknown");
    EXPECT_EQ(GetDatabaseTypeName(-1), "Unknown");
}

TEST(NameTablesTest, ObjectTypeNamesPreferTheRepository)
{
    SetMetadataConnection("dsn", "u", "p", "db", "db.", "u", 2, 1);
    EXPECT_EQ(GetObjectTypeName(14), "Group");
    // Types with no name in the table give an empty string for 33, but the number as text for 69,
    // -2 and 0.
    EXPECT_EQ(GetObjectTypeName(33), "");
    EXPECT_EQ(GetObjectTypeName(69), "69");
    EXPECT_EQ(GetObjectTypeName(-2), "-2");
    EXPECT_EQ(GetObjectTypeName(0), "0");

    SetObjectTypeName(5, "Facts");
    // An empty override leaves the built-in name in place, as the result for 6 shows.
    SetObjectTypeName(6, "");
    SetObjectTypeName(34, "ignored");
    EXPECT_EQ(GetObjectTypeName(5), "Facts");
    EXPECT_EQ(GetObjectTypeName(6), "Dimension");
    SetObjectTypeName(33, "Extra");
    EXPECT_EQ(GetObjectTypeName(33), "Extra");
    // Overrides are global, so they are cleared for the tests that follow.
    ResetObjectTypeNames();
}

TEST(NameTablesTest, TableTypeNames)
{
    SetMetadataConnection("dsn", "u", "p", "db", "db.", "u", 4, 1);
    // The indicator letter picks a subtype, and the same letter can name different things by
    // database type: m is Model Table on 4 but Mapping Table on 2. Database type 0 takes the
    // repository's type, 4 here.
    struct Case
    {
        int objectType;
        const char* indicator;
        int databaseType;
        const char* expected;
    } cases[] = {
        {6, "m", 4, "Model Table"},
        {6, "m", 2, "Mapping Table"},
        {12, "M", 4, "Model View"},
        {18, "D", 2, "Dimension View"},
        {6, "D", 2, "Dimension"},
        {6, "T", 0, "Time"}, // 0: the repository's type (4)
        {6, "T", 2, "Time Dimension"},
        {6, "", 4, "Model Table"},
        {18, "", 2, "View"},
        {3, "x", 2, "X"},
        {3, "", 2, ""},
        {5, "q", 2, "Rollup"},
        {2, "", 2, "KPI"},
        {5, "", 2, "Fact"},
        {7, "d", 2, "Data Vault Stage"},
        {13, "I", 2, "Integration Services export"},
        {22, "C", 2, "Copy"},
        {27, "Z", 2, "EDW 3NF"},
        {30, "Z", 2, "Link"},
        {69, "Z", 2, "Source Mapping"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetTableTypeName(c.objectType, c.indicator, c.databaseType), c.expected)
            << c.objectType << " " << c.indicator << " " << c.databaseType;
}

TEST(NameTablesTest, DistributionNames)
{
    // The name depends on the database type, the distribution code and the option letters. Only
    // these combinations are pinned; for example E changes code 7 to Round_Robin on 11 but not on
    // 2.
    EXPECT_EQ(GetDistributionName(11, 5, ""), "Hash");
    EXPECT_EQ(GetDistributionName(11, 7, ""), "Replicate");
    EXPECT_EQ(GetDistributionName(2, 5, ""), "Random (Round-Robin)");
    EXPECT_EQ(GetDistributionName(6, 5, "N"), "Netezza Designated");
    EXPECT_EQ(GetDistributionName(11, 5, "NX"), "Hash");
    EXPECT_EQ(GetDistributionName(11, 7, "E"), "Round_Robin");
    EXPECT_EQ(GetDistributionName(2, 7, "E"), "Random (Round-Robin)");
    EXPECT_EQ(GetDistributionName(11, 5, "R"), "Replicate");
    EXPECT_EQ(GetDistributionName(2, 5, "h"), "Random (Round-Robin)");
}

TEST(NameTablesTest, Classifications)
{
    // Only the listed types are pinned on each side.
    for (int type : {2, 5, 6, 7, 8, 9, 20, 21, 22, 26, 32})
        EXPECT_TRUE(IsTableObjectType(type)) << type;
    for (int type : {1, 3, 12, 18, 25, 33, 69})
        EXPECT_FALSE(IsTableObjectType(type)) << type;
    EXPECT_TRUE(IsViewObjectType(12));
    EXPECT_FALSE(IsViewObjectType(6));
    // The result depends on both arguments: 7 is refused with 3 but allowed with 8, and 5 is
    // allowed with 3 but refused with 4.
    EXPECT_TRUE(AllowsPartitioning(5, 3));
    EXPECT_FALSE(AllowsPartitioning(7, 3));
    EXPECT_TRUE(AllowsPartitioning(7, 8));
    EXPECT_FALSE(AllowsPartitioning(5, 4));

    SetMetadataConnection("dsn", "u", "p", "db", "db.", "u", 5, 1);
    EXPECT_TRUE(SupportsSequences(0));
    EXPECT_TRUE(SupportsSequences(10));
    EXPECT_FALSE(SupportsSequences(2));

    std::ostringstream stream;
    // gtest prints CString values in failure messages through this stream operator.
    stream << CString("text") << 1;
    EXPECT_EQ(stream.str(), "text1");
}

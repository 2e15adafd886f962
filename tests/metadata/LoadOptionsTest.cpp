/*
 * Tests the load option helpers. GetLoadMethod turns a load type letter, a connection letter and a
 * script flag into a method number. ParseLoadOptions fills a structZmxLoadInfo from its
 * loadOptions text and sets defaults for keys that are absent. ParseSsisOptions reads SSIS keys
 * into structZmxSsisOptions. Several keys carry counted values, where a run of digits and ";" is
 * followed by that many characters.
 */
#include "metadata/LoadOptions.h"
#include "metadata/records/structZmxLoadInfo.h"

#include <gtest/gtest.h>

TEST(LoadOptionsTest, LoadMethods)
{
    struct Case
    {
        const char* loadType;
        const char* connection;
        bool script;
        int expected;
    } cases[] = {
        {"F", "W", false, 7},  {"F", "U", false, 10}, {"N", "H", false, 12}, {"N", "U", false, 12},
        {"N", "D", false, 3},  {"S", "Z", false, 15}, {"S", "O", false, 15}, {"S", "W", false, 8},
        {"S", "U", false, 11}, {"T", "D", true, 6},   {"T", "D", false, 5},  {"Q", "D", false, -1},
        {"", "D", false, -1},  {"A", "", false, 14},  {"n", "H", false, -1}, {"X", "D", false, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetLoadMethod(c.loadType, c.connection, c.script), c.expected) << c.loadType << c.connection;
}

TEST(LoadOptionsTest, EmptyAndFlagOptions)
{
    structZmxLoadInfo load;
    load.loadOptions = "";
    ParseLoadOptions(load);
    EXPECT_EQ(load.loggingMode, "");
    // Empty text still yields defaults, such as writeParameter 1, a double-quote enclosure and a
    // "," options delimiter, while loggingMode stays empty.
    EXPECT_EQ(load.writeParameter, 1);
    EXPECT_EQ(load.enclosedBy, "\"");
    EXPECT_EQ(load.optionsDelimiter, ",");
    EXPECT_EQ(load.readInstances, 1);
    EXPECT_EQ(load.checkExists, 1);
    EXPECT_EQ(load.ssisOptions.commitSizeText, "2147483647");
    EXPECT_EQ(load.ssisOptions.sourceCase, 3);
    EXPECT_EQ(load.ssisOptions.targetCase, 4);

    load.loadOptions = "DISTINCT;";
    ParseLoadOptions(load);
    EXPECT_EQ(load.distinct, 1);
    EXPECT_EQ(load.writeParameter, 1);
    // With the DISTINCT text loggingMode becomes "Recoverable Load", although empty text left it
    // empty.
    EXPECT_EQ(load.loggingMode, "Recoverable Load");

    // A flag inside another option's value counts: the search covers the whole text.
    load.loadOptions = "OPTIONS=0013;NOPARAMWRITE;MINIMAL_LOGGING;NO_CHECK_EXISTS;GKWFILELOCAL;";
    ParseLoadOptions(load);
    // "0013;" counts the 13 characters "NOPARAMWRITE;", which become utilityOptions.
    EXPECT_EQ(load.utilityOptions, "NOPARAMWRITE;");
    EXPECT_EQ(load.writeParameter, 0);
    EXPECT_EQ(load.loggingMode, "Minimal Logging");
    EXPECT_EQ(load.checkExists, 0);
    EXPECT_EQ(load.bdaFileLocal, 1);
}

TEST(LoadOptionsTest, CountedValues)
{
    structZmxLoadInfo load;
    // Counts come in various widths: "0001;|", "02;\N", "3;n/a" and "003;ALL". INST_READ=0004 has
    // no ";" and reads as the number 4. ESCAPE=00 clears the preset "old".
    load.loadOptions = "REC_DELIM=0001;|ESCAPE=00;ENCLOSED=0000;NULLAS=02;\\NNULLASNS=3;n/aCHARSET=0004;UTF8"
                       "INST_READ=0004INST_WRITE=0000MEM_SIZE=03;64MTruncOption~=003;ALLSQOOPSPLITBY=2;id";
    load.escape = "old";
    ParseLoadOptions(load);
    EXPECT_EQ(load.recordDelimiter, "|");
    EXPECT_EQ(load.escape, "");
    EXPECT_EQ(load.enclosedBy, "");
    EXPECT_EQ(load.nullAs, "\\N");
    EXPECT_EQ(load.nullAsNs, "n/a");
    EXPECT_EQ(load.charset, "UTF8");
    EXPECT_EQ(load.charsetCopy, "UTF8");
    EXPECT_EQ(load.readInstances, 4);
    // INST_WRITE=0000 leaves writeInstances at 1.
    EXPECT_EQ(load.writeInstances, 1);
    EXPECT_EQ(load.memorySize, "64M");
    EXPECT_EQ(load.truncateOption, "ALL");
    EXPECT_EQ(load.sqoopSplitBy, "id");
}

TEST(LoadOptionsTest, NativeLoadUtilityByTarget)
{
    struct Case
    {
        int targetType;
        const char* options;
        const char* connection;
        const char* expected;
    } cases[] = {
        {4, "", "D", "FastLoad"},
        {4, "ROUTINE=0004;TPT2", "D", "TPT2"},
        {2, "", "D", "BULK INSERT"},
        {3, "", "D", "Load"},
        {5, "ROUTINE=0005;sqoop", "D", "SQL*Loader"},
        {5, "ROUTINE=0005;sqoop", "H", "sqoop"},
        {7, "", "D", "Remote Load"},
        {11, "", "D", ""},
    };
    for (const Case& c : cases)
    {
        structZmxLoadInfo load;
        // Method 3 makes the parse fill loadMethodName from the target type. For type 5, ROUTINE
        // is used only when the connection is "H". Type 11 gets no name, and every case gets "|"
        // as the file delimiter.
        load.loadMethod = 3;
        load.targetDatabaseType = c.targetType;
        load.loadOptions = c.options;
        load.sourceConnectionTypeLetter = c.connection;
        ParseLoadOptions(load);
        EXPECT_EQ(load.loadMethodName, c.expected) << c.targetType << " " << c.options;
        EXPECT_EQ(load.fileDelimiter, "|");
    }

    structZmxLoadInfo sqlServer;
    sqlServer.loadMethod = 3;
    sqlServer.targetDatabaseType = 2;
    sqlServer.loadOptions = "LD_MAXERRORS=25;";
    ParseLoadOptions(sqlServer);
    // LD_MAXERRORS counts for target type 2. Parsing again with type 4 sets maxErrors to 0, so an
    // earlier value is not kept.
    EXPECT_EQ(sqlServer.maxErrors, 25);
    sqlServer.targetDatabaseType = 4;
    ParseLoadOptions(sqlServer);
    EXPECT_EQ(sqlServer.maxErrors, 0);
}

TEST(LoadOptionsTest, SsisOptions)
{
    structZmxSsisOptions ssis;
    ssis.fastLoad = 1;
    ParseSsisOptions("TGTCASE=LOWER;TGTCASE=UPPER;SRCCASE=LOWER;SSISTABLELOCK=FALSE;SSISCOUNT=FALSE;"
                     "SSISBATCH=0004;5000SSISDESTCODEPAGE=04;1252SSISSRCCODEPAGE=00;SSISMODE=06;UPSERT"
                     "SSISROLLBACK=TRUE",
                     ssis);
    // Both TGTCASE keys are present, and the asserted targetCase is 1.
    EXPECT_EQ(ssis.fastLoad, 1); // not named: kept
    EXPECT_EQ(ssis.targetCase, 1);
    EXPECT_EQ(ssis.sourceCase, 2);
    EXPECT_EQ(ssis.tableLock, 0);
    EXPECT_EQ(ssis.countRows, 0);
    // "0004;5000" gives the batch size, while the commit size keeps its default.
    // SSISSRCCODEPAGE=00 still sets hasSourceCodePage, with a code page of 0.
    EXPECT_EQ(ssis.batchSizeText, "5000");
    EXPECT_EQ(ssis.commitSizeText, "2147483647");
    EXPECT_EQ(ssis.hasDestinationCodePage, 1);
    EXPECT_EQ(ssis.destinationCodePage, 1252);
    EXPECT_EQ(ssis.hasSourceCodePage, 1);
    EXPECT_EQ(ssis.sourceCodePage, 0);
    EXPECT_EQ(ssis.mode, "UPSERT");
    // "SSISROLLBACK=TRUE" counts without a closing ";", unlike the storage attribute keys.
    EXPECT_EQ(ssis.rollback, 1);
    EXPECT_EQ(ssis.useStage, 0);

    ParseSsisOptions("SSISFASTLOAD=FALSE;TGTCASE=EXPLICITNONE;", ssis);
    EXPECT_EQ(ssis.fastLoad, 0);
    EXPECT_EQ(ssis.targetCase, 3);
    // tableLock returns to 1 although this text does not name it, whereas fastLoad was kept by the
    // first parse.
    EXPECT_EQ(ssis.tableLock, 1);
}

// The control, batch, command and statement texts of the native loads, byte for byte.
#include "loader/Db2Load.h"
#include "loader/NetezzaLoad.h"
#include "loader/OracleLoad.h"
#include "loader/SqlServerLoad.h"

#include <gtest/gtest.h>

namespace
{
SqlServerLoadInput SqlServerInput()
{
    SqlServerLoadInput input;
    input.workDirectory = "/work/";
    input.objectName = "lt_sales";
    input.sequence = 9;
    input.qualifiedName = "dbo.lt_sales";
    input.dataFileName = "/work/zmx_lt_sales_9.dat";
    input.fileDelimiter = "|";
    input.maxErrors = 0;
    input.targetUser = "loader";
    input.targetPassword = "secret";
    return input;
}

constexpr const char* SqlServerHead = "--  \r\n"
                                      "  BULK INSERT  \r\n"
                                      "    dbo.lt_sales \r\n"
                                      "  FROM  \r\n"
                                      "    \"/work/zmx_lt_sales_9.dat\" \r\n"
                                      "  WITH \r\n"
                                      "  ( \r\n";
constexpr const char* SqlServerTail = "  ) \r\n"
                                      "select convert(varchar,@@rowcount) + ' Rows successfully loaded.' \r\n"
                                      "exit(SELECT @@ERROR) \r\n";

TEST(SqlServerLoadText, ControlFileOptionsFollowHintEncodingHeaderAndErrors)
{
    struct Case
    {
        const char* name;
        const char* hint;
        bool utf8;
        bool unicode;
        bool header;
        int maxErrors;
        const char* options;
    };
    const Case cases[] = {
        {"plain", "", false, false, false, 0,
         " DATAFILETYPE='char' \r\n, CODEPAGE='raw' \r\n, FIELDTERMINATOR = '|' \r\n, MAXERRORS=0 \r\n"},
        {"utf-8 is declared as code page 65001, not wide", "", true, false, false, 0,
         " DATAFILETYPE='char' \r\n, CODEPAGE='65001' \r\n, FIELDTERMINATOR = '|' \r\n, ROWTERMINATOR = '\\r' \r\n,"
         " MAXERRORS=0 \r\n"},
        {"utf-16 stays wide", "", false, true, true, 25,
         " DATAFILETYPE='widechar' \r\n, CODEPAGE='raw' \r\n, FIELDTERMINATOR = '|' \r\n, ROWTERMINATOR = '\\r' \r\n,"
         " FIRSTROW = 2\r\n, MAXERRORS=25 \r\n"},
        {"hint first, its keywords in any case suppress the defaults", "TABLOCK, fieldterminator = ';', FirstRow = 3",
         false, false, true, 0,
         "TABLOCK, fieldterminator = ';', FirstRow = 3 \r\n, DATAFILETYPE='char' \r\n, CODEPAGE='raw' \r\n,"
         " MAXERRORS=0 \r\n"},
    };
    for (const Case& c : cases)
    {
        SqlServerLoadInput input = SqlServerInput();
        input.utf8DataFile = c.utf8;
        input.unicodeDataFile = c.unicode;
        input.headerRow = c.header;
        input.maxErrors = c.maxErrors;
        EXPECT_EQ(SqlServerLoad::ControlText(input, c.hint).str(),
                  std::string(SqlServerHead) + c.options + SqlServerTail)
            << c.name;
    }
}

TEST(SqlServerLoadText, InsertHintIsALengthPrefixedOption)
{
    EXPECT_EQ(SqlServerLoad::InsertHint("UTF8;INSERT_HINT=0007;TABLOCKrest;").str(), "TABLOCK");
    EXPECT_EQ(SqlServerLoad::InsertHint("INSERT_HINT=0000;TABLOCK").str(), "");
    EXPECT_EQ(SqlServerLoad::InsertHint("UTF8;").str(), "");
}

TEST(SqlServerLoadText, ClientByMajorVersionAndLoginByPassword)
{
    EXPECT_TRUE(SqlServerLoad::UsesIsql("8.00.194"));
    EXPECT_FALSE(SqlServerLoad::UsesIsql("10.50.16"));
    EXPECT_FALSE(SqlServerLoad::UsesIsql("8"));
    EXPECT_FALSE(SqlServerLoad::UsesIsql("80.1"));

    SqlServerLoadInput input = SqlServerInput();
    EXPECT_EQ(SqlServerLoad::BatchText(input, false, "srv1", "dw", "/w/a.ctl", "/w/a.load.log").str(),
              "@echo off \nsetlocal enabledelayedexpansion\n"
              "sqlcmd -S srv1 -Uloader -d dw -i \"/w/a.ctl\" -o \"/w/a.load.log\"");
    input.targetPassword = "";
    EXPECT_EQ(SqlServerLoad::BatchText(input, true, "srv1", "dw", "/w/a.ctl", "/w/a.load.log").str(),
              "@echo off \nsetlocal enabledelayedexpansion\n"
              "isql -S srv1 -E -d dw -n -i \"/w/a.ctl\" -o \"/w/a.load.log\"");
}

TEST(SqlServerLoadText, FilesAreNamedByJobAndTaskOrByObject)
{
    SqlServerLoadInput input = SqlServerInput();
    EXPECT_EQ(SqlServerLoad(input, {}).ControlFile().str(), "/work/zmx_lt_sales_9.ctl");
    input.taskNumber = 5;
    const SqlServerLoad byTask(input, {});
    EXPECT_EQ(byTask.BatchFile().str(), "/work/zmx_0_5_9.bat");
    EXPECT_EQ(byTask.OutputLog().str(), "/work/zmx_0_5_9.load.log");
    EXPECT_EQ(byTask.CommandLine().str(), "\"/work/zmx_0_5_9.bat\" >\"/work/zmx_0_5_9.aud\" 2>\"/work/zmx_0_5_9.err\"");
}

OracleLoadInput OracleInput()
{
    OracleLoadInput input;
    input.workDirectory = "/work/";
    input.objectName = "lt_sales";
    input.sequence = 4;
    input.schemaQualifiedName = "DW.LT_SALES";
    input.dataFileName = "/work/zmx_lt_sales_4.dat";
    input.fileDelimiter = "|";
    input.loaderFieldList = "ID CHAR(20),\nNAME CHAR(4000)\n";
    input.targetUser = "scott";
    input.targetPassword = "ti$ger\"";
    input.connectIdentifier = "ORCL";
    return input;
}

TEST(OracleLoadText, ControlFileWithOptionsAndEncoding)
{
    OracleLoadInput input = OracleInput();
    const std::string body = "infile \"/work/zmx_lt_sales_4.dat\"  \n"
                             "badfile \"/work/zmx_lt_sales_4.bad\" \n"
                             "into table DW.LT_SALES \n"
                             "fields terminated by \"|\" \n"
                             "optionally enclosed by '\"' \n"
                             "trailing nullcols \n"
                             "( \n"
                             "ID CHAR(20),\nNAME CHAR(4000)\n"
                             ")\n";
    EXPECT_EQ(OracleLoad::ControlText(input, "/work/zmx_lt_sales_4.bad").str(), "load data \n" + body);
    input.nativeOptions = "OPTIONS (DIRECT=TRUE)";
    input.unicodeDataFile = true;
    EXPECT_EQ(OracleLoad::ControlText(input, "/work/zmx_lt_sales_4.bad").str(),
              "OPTIONS (DIRECT=TRUE) \nload data \nCHARACTERSET UTF16  \n" + body);
    input.unicodeDataFile = false;
    input.utf8DataFile = true;
    EXPECT_EQ(OracleLoad::ControlText(input, "/work/zmx_lt_sales_4.bad").str(),
              "OPTIONS (DIRECT=TRUE) \nload data \nCHARACTERSET AL32UTF8  \n" + body);
}

TEST(OracleLoadText, TheBatchNamesAParameterFileAndNeverThePassword)
{
    OracleLoadInput input = OracleInput();
    input.headerRow = true;
    const std::string batch = OracleLoad::BatchText(input, "/w/a.par", "/w/a.ctl", "/w/a.load.log").str();
    EXPECT_EQ(batch, "@echo off \nsetlocal enabledelayedexpansion\n"
                     "sqlldr parfile='/w/a.par' > NUL control='/w/a.ctl' skip=1 silent=header,feedback "
                     "log='/w/a.load.log'\r\n");
    EXPECT_EQ(batch.find("ti$ger"), std::string::npos);
    EXPECT_EQ(OracleLoad::ParameterText(input).str(), "userid=scott/\"ti$ger\"\"@ORCL\n");
}

Db2LoadInput Db2Input()
{
    Db2LoadInput input;
    input.workDirectory = "/work/";
    input.objectName = "lt_sales";
    input.sequence = 3;
    input.objectSchema = "DW";
    input.dataFileName = "/work/zmx_lt_sales_3.dat";
    input.fileDelimiter = "|";
    input.transformInd = "N";
    input.loadColumnNames = "1,2";
    input.loaderFieldList = "ID,NAME";
    input.databaseName = "SAMPLE";
    input.targetUser = "db2inst";
    input.targetPassword = "pw";
    return input;
}

TEST(Db2LoadText, CommandFileByModifierSourceAndTransform)
{
    struct Case
    {
        const char* name;
        const char* modifier;
        bool sqlServer;
        bool oracle;
        const char* transform;
        const char* statement;
        const char* password;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", "", false, false, "N", "", "pw",
         "CONNECT TO SAMPLE USER db2inst USING pw;\n"
         "LOAD CLIENT FROM \"/work/zmx_lt_sales_3.dat\" of del modified by coldel| "
         "timestampformat=\"YYYY-MM-DD HH:MM:SS.UUUUUU\"\n"
         " INSERT INTO DW.lt_sales NONRECOVERABLE;\nQUIT;\n"},
        {"modifier upper-cased after the clause and a comma", "keepblanks", true, false, "N", "", "pw",
         "CONNECT TO SAMPLE USER db2inst USING pw;\n"
         "LOAD CLIENT FROM \"/work/zmx_lt_sales_3.dat\" of del modified by coldel| "
         "timestampformat=\"YYYY-MM-DD HH:MM:SS.UUU\", KEEPBLANKS\n"
         " INSERT INTO DW.lt_sales NONRECOVERABLE;\nQUIT;\n"},
        {"own timestamp format, transform by position, no password", "TimestampFormat=\"YYYY\"", false, true, "y", "",
         "",
         "CONNECT TO SAMPLE;\n"
         "LOAD CLIENT FROM \"/work/zmx_lt_sales_3.dat\" of del modified by coldel| TIMESTAMPFORMAT=\"YYYY\"\n"
         " method P (1,2)\n INSERT INTO DW.lt_sales(ID,NAME) NONRECOVERABLE;\nQUIT;\n"},
        {"a load statement drops the positions", "", false, true, "Y", "select 1", "pw",
         "CONNECT TO SAMPLE USER db2inst USING pw;\n"
         "LOAD CLIENT FROM \"/work/zmx_lt_sales_3.dat\" of del modified by coldel| "
         "timestampformat=\"YYYY-MM-DD HH:MM:SS\"\n"
         " INSERT INTO DW.lt_sales NONRECOVERABLE;\nQUIT;\n"},
    };
    for (const Case& c : cases)
    {
        Db2LoadInput input = Db2Input();
        input.modifier = c.modifier;
        input.sourceIsSqlServer = c.sqlServer;
        input.sourceIsOracle = c.oracle;
        input.transformInd = c.transform;
        input.loadStatement = c.statement;
        input.targetPassword = c.password;
        EXPECT_EQ(Db2Load::CommandText(input).str(), c.expected) << c.name;
    }
    EXPECT_EQ(Db2Load(Db2Input(), {}).CommandLine().str(),
              "db2cmd -c -w db2 -t -f \"/work/zmx_lt_sales_3.ctl\" -r \"/work/zmx_lt_sales_3.loadlog\"");
}

TEST(NetezzaLoadText, OptionsSuppressTheirClausesAndLiteralsAreQuoted)
{
    NetezzaLoadInput input;
    input.workDirectory = "/work/o'brien/";
    input.qualifiedName = "DW.LT_SALES";
    input.dataFileName = "/work/o'brien/zmx_lt_sales_3.dat";
    input.fileDelimiter = "|";
    EXPECT_EQ(NetezzaLoad::StatementText(input).str(),
              "INSERT INTO DW.LT_SALES SELECT * FROM EXTERNAL '/work/o''brien/zmx_lt_sales_3.dat' \nUSING ("
              "\nDELIM '|' \nREMOTESOURCE 'ODBC' \nLOGDIR '/work/o''brien/' )");
    input.nativeOptions = "delim ',' logdir '/tmp' ";
    input.nativeOptionsUpper = "DELIM ',' LOGDIR '/TMP' ";
    EXPECT_EQ(NetezzaLoad::StatementText(input).str(),
              "INSERT INTO DW.LT_SALES SELECT * FROM EXTERNAL '/work/o''brien/zmx_lt_sales_3.dat' \nUSING ("
              "delim ',' logdir '/tmp' \nREMOTESOURCE 'ODBC' )");
}
} // namespace

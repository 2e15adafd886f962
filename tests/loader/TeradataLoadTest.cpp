// The Teradata load: session counts, the FastLoad and MultiLoad texts, the judging of the utility's outcome,
// and the local run through the real command runner with the stand-in interpreter and utilities.
#include "StandInUtilities.h"

#include "loader/CFastloadMinMaxSessionOptions.h"
#include "loader/OdbcConnection.h"
#include "loader/OdbcEnvironment.h"
#include "loader/OdbcStatement.h"
#include "loader/TeradataLoad.h"
#include "loader/TeradataLoadScripts.h"
#include "platform/ProcessLocale.h"
#include "scripts/RunCommandInterpreter.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
// The session options with the AMP count of the case: no statement, so the constructor counts nothing.
class AmpCountOf : public Quorvelant::Teradata::CFastloadMinMaxSessionOptions
{
public:
    // Passes null connection, environment and statement handles, so the base constructor has no
    // statement to count on; the same call with a real statement counts the AMPs.
    AmpCountOf(int amps, int rows)
        : CFastloadMinMaxSessionOptions(SQL_NULL_HDBC, SQL_NULL_HENV, SQL_NULL_HSTMT, failure, statement, rows)
    {
        // Overrides the count the base left, which is -1 when nothing was counted. The session
        // maximum is then worked out from the value a case chooses.
        ampCount = amps;
    }
    // Given to the base by reference; when a count fails, the repository test below shows this
    // text receiving the message that starts "Attempt to count AMPS has failed!".
    CString failure;
    // Receives the text of the statement that failed; the repository test shows it stays empty
    // unless the count failed.
    CString statement;
};

// The maximum is compared as text. The cases show a floor of "4" (3, 5, 10 and 20 AMPs) and a
// ceiling of "100" (700 AMPs). A negative row count gives the same result as a positive one of
// similar size. With 420 AMPs, 0 and 99 rows both give "10", while 100 rows gives "12".
TEST(TeradataSessions, MaximumFollowsTheAmpsAndTheDigitsOfTheRowCount)
{
    struct Case
    {
        int amps;
        int rows;
        const char* maximum;
    };
    // Each case is copied out of the braced list; the trailing stream text names the AMPs and rows
    // when a case fails.
    for (const Case c :
         {Case{100, 5000, "4"}, Case{1000, 5000000, "71"}, Case{10, 999999999, "4"}, Case{3, 100, "4"},
          Case{420, 0, "10"}, Case{420, 99, "10"}, Case{420, 100, "12"}, Case{700, 1234567890, "100"},
          Case{700, -123456789, "100"}, Case{20, 1000000000, "4"}, Case{50, 1000000000, "7"}, Case{5, 1000000000, "4"}})
    {
        AmpCountOf options(c.amps, c.rows);
        // Starts from a known text, so a call that does not write its answer shows up as
        // "unchanged".
        CString text = "unchanged";
        EXPECT_TRUE(options.GetMaxSessions(text));
        EXPECT_EQ(text.str(), c.maximum) << c.amps << " AMPs, " << c.rows << " rows";
    }
}

TEST(TeradataSessions, NoAmpCountGivesNoMaximumAndTheMinimumIsAlwaysOne)
{
    // Zero and -1 must both count as having no AMP count.
    for (const int amps : {0, -1})
    {
        AmpCountOf options(amps, 5000);
        CString text = "unchanged";
        // A false return leaves the caller's text as it was, so the load can fall back to its own
        // default for the maximum.
        EXPECT_FALSE(options.GetMaxSessions(text));
        EXPECT_EQ(text.str(), "unchanged");
        // The minimum does not depend on the AMP count: it is "1" with no count at all.
        EXPECT_TRUE(options.GetMinSessions(text));
        EXPECT_EQ(text.str(), "1");
    }
    // Without a statement nothing is counted: the count failed.
    CString failure;
    CString statement;
    // Nothing overrides the count here. With a null statement the count stays -1 and no failure
    // text is written, whereas a failing query (next test) does write one.
    const Quorvelant::Teradata::CFastloadMinMaxSessionOptions none(SQL_NULL_HDBC, SQL_NULL_HENV, SQL_NULL_HSTMT,
                                                                   failure, statement, 10);
    EXPECT_EQ(none.AmpCount(), -1);
    EXPECT_TRUE(failure.IsEmpty());
}

// Needs the PostgreSQL test servers. The fixture's hashamp() function plays the part of the
// target's, so the counting query really runs over ODBC.
TEST(TeradataAmpCountRepositoryTest, TheTargetCountsItsAmpsOnTheLentStatementAndLeavesItUsable)
{
    // Without the port variable the servers are absent, and the test is skipped rather than
    // failed.
    if (std::getenv("YVD_TEST_PGPORT") == nullptr)
        GTEST_SKIP() << "no test servers (tools/test-env.sh)";
    // Runs before any ODBC handle is allocated, so the driver starts under the process locale.
    Quorvelant::Platform::InitialiseProcessLocale();
    TestRepository repository("teradata_amps");
    const CString source = repository.DataSource();
    OdbcEnvironment environment;
    OdbcConnection connection;
    // Allocate and Connect return false on success, so each step must be false before the cases
    // run.
    ASSERT_FALSE(environment.Allocate(source));
    ASSERT_FALSE(connection.Allocate(environment.Handle(), source, sizeof(OdbcError::message)));
    ASSERT_FALSE(
        connection.Connect(source, "postgres", "unused", Quorvelant::Architecture64, sizeof(OdbcError::message)));
    // A null function keeps the fixture's hashamp(). A non-empty one replaces its body, and an
    // empty one drops it so the query fails. The counting query adds 1, so the fixture's 3 gives 4
    // AMPs and a NULL answer gives 0.
    struct Case
    {
        const char* function;
        int amps;
        const char* failure;
    };
    // The fixture's hashamp() answers 3, the highest AMP number.
    for (const Case c : {Case{nullptr, 4, ""}, Case{"SELECT NULL::integer", 0, ""},
                         Case{"", -1, "Attempt to count AMPS has failed!\n"}})
    {
        // The cases run in order: the NULL case replaces the function, and only after that does
        // the drop case remove it. Reordering them would leave no function to drop.
        if (c.function && *c.function)
            repository.Execute(std::string("CREATE OR REPLACE FUNCTION hashamp() RETURNS integer LANGUAGE sql AS $$ ")
                               + c.function + " $$");
        else if (c.function)
            repository.Execute("DROP FUNCTION hashamp()");
        // A fresh statement for each case, lent to the constructor and then checked for reuse.
        OdbcStatement statement(connection.Handle());
        CString failure;
        CString failed;
        Quorvelant::Teradata::CFastloadMinMaxSessionOptions options(connection.Handle(), environment.Handle(),
                                                                    statement.Handle(), failure, failed, 2);
        EXPECT_EQ(options.AmpCount(), c.amps);
        // StartsWith, because the driver's own message follows the fixed text on failure.
        EXPECT_THAT(failure.str(), StartsWith(c.failure));
        // The failed statement text is set only when a failure message is expected, here "select
        // hashamp()+1".
        EXPECT_EQ(failed.str(), *c.failure ? "select hashamp()+1" : "");
        CString maximum;
        // Both the 0 case and the -1 case must leave the maximum unset, as in the unit test above.
        EXPECT_EQ(options.GetMaxSessions(maximum), c.amps > 0);
        // The statement belongs to the target cache: it runs the next statement as before.
        EXPECT_FALSE(statement.ExecDirect("SELECT 1")) << c.amps;
    }
}

// Shared script input. Column definitions, insert values and the loader field list carry "\r\n",
// while the field layout carries "\n". The expected texts below show each is copied verbatim into
// the scripts, so their line ends are mixed.
TeradataScriptInput ScriptInput()
{
    TeradataScriptInput input;
    input.tempDatabase = "TMPDB";
    input.shortName = "sn7";
    input.database = "DW";
    input.objectName = "lt_td";
    input.dataFileName = "/work/zmx_lt_td_3.dat";
    input.fileDelimiter = "|";
    input.columnDefinitions = "id (VARCHAR(50))\r\n, name (VARCHAR(43))";
    input.fieldLayout = "  .Field  id                             *         VARCHAR(50);\n"
                        "  .Field  name                           *         VARCHAR(43)";
    input.insertValues = ":id\r\n, :name";
    input.loaderFieldList = "id\r\n, name";
    input.logonId = "tdprod";
    input.targetUser = "loader";
    input.minSessions = "1";
    input.maxSessions = "4";
    return input;
}

// The FastLoad script ends every line with "\r\n". Its error tables are the short name with "_e1"
// and "_e2", placed in the temporary database.
TEST(TeradataLoadText, FastLoadScriptLocalAndOnAUnixHost)
{
    const TeradataScriptInput input = ScriptInput();
    // The column definitions and the insert field list appear exactly as given, "\r\n" included,
    // between "DEFINE" and the file clause.
    const std::string local = "DROP TABLE TMPDB.sn7_e1;\r\nDROP TABLE TMPDB.sn7_e2;\r\n\r\n"
                              "SET RECORD VARTEXT \"|\";\r\n\r\n"
                              "DEFINE\r\n  id (VARCHAR(50))\r\n, name (VARCHAR(43))\r\n"
                              "file=/work/zmx_lt_td_3.dat;\r\n\r\nSHOW;\r\n\r\n"
                              "BEGIN LOADING DW.lt_td ERRORFILES TMPDB.sn7_e1, TMPDB.sn7_e2;\r\n\r\n"
                              "INSERT INTO DW.lt_td\r\n( id\r\n, name\r\n)\r\nVALUES\r\n( :id\r\n, :name\r\n);\r\n\r\n"
                              "END LOADING;\r\n\r\nLOGOFF;\r\n";
    // False asks for the local script, with no LOGON; on the host the logon comes from $DSS_USER
    // and $DSS_PWD, not from the input's user.
    EXPECT_EQ(TeradataLoadScripts::FastLoadScript(input, false).str(), local);
    // The host's logon comes directly before the first DROP TABLE.
    EXPECT_EQ(TeradataLoadScripts::FastLoadScript(input, true).str(),
              "LOGON tdprod/$DSS_USER,$DSS_PWD;\r\n\r\n" + local);
}

// The MultiLoad script uses "\n", yet its INSERT keeps the "\r\n" copied from the field list and
// insert values. Its work and error tables are the short name prefixed with "WT_", "ET_" and
// "UV_".
TEST(TeradataLoadText, MultiLoadScriptLocalAndOnAUnixHost)
{
    const TeradataScriptInput input = ScriptInput();
    const std::string local = "DROP TABLE TMPDB.ET_sn7;\nDROP TABLE TMPDB.UV_sn7;\nDROP TABLE TMPDB.WT_sn7;\n\n"
                              ".Begin Import Mload tables DW.lt_td\n  Worktables TMPDB.WT_sn7\n "
                              " Errortables TMPDB.ET_sn7\n              TMPDB.UV_sn7;\n\n"
                              ".Layout Transaction;\n"
                              "  .Field  id                             *         VARCHAR(50);\n"
                              "  .Field  name                           *         VARCHAR(43);\n\n"
                              ".DML Label Inserts;\n"
                              "INSERT INTO DW.lt_td\n( id\r\n, name\n)\nVALUES\n(:id\r\n, :name\n);\n\n"
                              ".Import Infile '/work/zmx_lt_td_3.dat'\n  Format Vartext '|'"
                              "\n  Layout Transaction\n  Apply Inserts;\n\n.End Mload;\n\n.Logoff;\n";
    EXPECT_EQ(TeradataLoadScripts::MultiLoadScript(input, false).str(), local);
    // On the host, MultiLoad starts with its log table, the same "_e1" name FastLoad uses as an
    // error table, and then its logon.
    EXPECT_EQ(TeradataLoadScripts::MultiLoadScript(input, true).str(),
              ".Logtable TMPDB.sn7_e1;\n.Logon tdprod/$DSS_USER,$DSS_PWD;\n\n" + local);
}

// The header row is the only change, so the expected texts are built from the scripts without it.
// FastLoad gains "RECORD 2;" before DEFINE, and MultiLoad gains "From 2" before its layout line.
TEST(TeradataLoadText, AHeaderRowAddsOnlyItsSkipClause)
{
    TeradataScriptInput input = ScriptInput();
    // Captured before headerRow is set, to serve as the base of each expected text.
    const std::string fastLoad = TeradataLoadScripts::FastLoadScript(input, false).str();
    const std::string multiLoad = TeradataLoadScripts::MultiLoadScript(input, false).str();
    input.headerRow = true;
    std::string expected = fastLoad;
    expected.insert(expected.find("DEFINE"), "RECORD 2;\r\n\r\n");
    EXPECT_EQ(TeradataLoadScripts::FastLoadScript(input, false).str(), expected);
    expected = multiLoad;
    expected.insert(expected.find("\n  Layout Transaction"), "\n  From 2");
    EXPECT_EQ(TeradataLoadScripts::MultiLoadScript(input, false).str(), expected);
}

// Local runs pipe the logon file and then the control file into the utility, so neither the
// password nor the logon appears on the utility's command line.
TEST(TeradataLoadText, BatchLinesLogonTextsAndUnixCommandLines)
{
    TeradataScriptInput input = ScriptInput();
    // False selects fastload, true selects mload, which gains "-b" followed by two spaces. Both
    // take the minimum as -N and the maximum as -M.
    EXPECT_EQ(TeradataLoadScripts::LocalBatchText(input, false, "/w/a.logon", "/w/a.ctl").str(),
              "@echo off \n(type \"/w/a.logon\" && type \"/w/a.ctl\") | fastload -N 1 -M 4\r\n");
    EXPECT_EQ(TeradataLoadScripts::LocalBatchText(input, true, "/w/a.logon", "/w/a.ctl").str(),
              "@echo off \n(type \"/w/a.logon\" && type \"/w/a.ctl\") | mload -b  -N 1 -M 4\r\n");
    // The user and the password are put in double quotes, and a quote inside is doubled, so
    // "p&|^>\"w" becomes "p&|^>\"\"w". Batch metacharacters stay inside the quotes.
    EXPECT_EQ(TeradataLoadScripts::LocalLogonText(input, "p&|^>\"w", false).str(),
              "LOGON tdprod/\"loader\",\"p&|^>\"\"w\";\r\n");
    // True puts MultiLoad's log table before the logon, as in the host script.
    EXPECT_EQ(TeradataLoadScripts::LocalLogonText(input, "pw", true).str(),
              ".Logtable TMPDB.sn7_e1;\r\nLOGON tdprod/\"loader\",\"pw\";\r\n");

    // The Unix line keeps only the file names of the given paths and places them under
    // ${WORK_DIR}, so "/w/" never reaches the host.
    const std::string fastLoadCommand = "fastload -N 1 -M 4 < ${WORK_DIR}/zmx_lt_td_3.ctl > ${WORK_DIR}/zmx_lt_td_3.aud"
                                        " 2> ${WORK_DIR}/zmx_lt_td_3.err";
    const std::string multiLoadCommand = "mload -b  -N 1 -M 4 < ${WORK_DIR}/zmx_lt_td_3.ctl > "
                                         "${WORK_DIR}/zmx_lt_td_3.aud 2> ${WORK_DIR}/zmx_lt_td_3.err";
    // A UTF-8 data file changes the local batch line only.
    input.utf8DataFile = true;
    EXPECT_EQ(TeradataLoadScripts::LocalBatchText(input, false, "/w/a.logon", "/w/a.ctl").str(),
              "@echo off \n(type \"/w/a.logon\" && type \"/w/a.ctl\") | fastload -N 1 -M 4 -c utf8 \r\n");
    EXPECT_EQ(TeradataLoadScripts::UnixCommandLine(input, false, "/w/zmx_lt_td_3.ctl", "/w/zmx_lt_td_3.aud",
                                                   "/w/zmx_lt_td_3.err")
                  .str(),
              fastLoadCommand);
    EXPECT_EQ(TeradataLoadScripts::UnixCommandLine(input, true, "/w/zmx_lt_td_3.ctl", "/w/zmx_lt_td_3.aud",
                                                   "/w/zmx_lt_td_3.err")
                  .str(),
              multiLoadCommand);
}

// The utilities' reading of the logon text: statements end at a ";" outside double quotes, in which a doubled
// quote stands for one; each statement with its quoted texts taken without their quotes.
std::vector<std::string> TeradataStatements(const std::string& text)
{
    // Starts with one empty statement, so text before the first ";" has a place. Text after the
    // last ";", such as a final "\r\n", becomes a last statement of its own.
    std::vector<std::string> statements(1);
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // A doubled quote inside quotes adds one quote and skips the second. For example, "a""b";
        // gives the statements a"b and an empty one.
        if (text[i] == '"' && quoted && i + 1 < text.size() && text[i + 1] == '"')
            statements.back() += text[++i];
        else if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == ';' && !quoted)
            statements.emplace_back();
        else
            statements.back() += text[i];
    }
    return statements;
}

// Each hostile login reaches the utility as the logon's user or password, in the one LOGON statement: nothing
// after it can be a statement of its own (".OS" runs a system command). A control character is refused before
// (HostileTextsAreDataOrRefused).
TEST(TeradataLoadText, HostileLoginsStayInTheLogon)
{
    // Each value tries to close the quotes, end the statement, start a ".OS" command or use shell
    // or batch syntax. "\"\"" checks a value made only of quotes.
    const char* values[] = {"u\",\"x\";.OS touch ~/m;",
                            "x\";.OS touch m;\"",
                            "it's",
                            "a b",
                            "$(touch m)",
                            "`touch m`",
                            "%PATH%",
                            "!x",
                            "-- #x",
                            "/* x",
                            "x\ty",
                            "\"\""};
    for (const char* value : values)
    {
        for (const bool inUser : {true, false})
        {
            // Names the value and its place in any failure, since each value runs twice.
            SCOPED_TRACE(std::string(value) + (inUser ? " as user" : " as password"));
            TeradataScriptInput input = ScriptInput();
            if (inUser)
                input.targetUser = value;
            // True adds the log table, so a well-formed logon is exactly three statements. The
            // password is "pw" when the user is under test.
            const std::string text = TeradataLoadScripts::LocalLogonText(input, inUser ? "pw" : value, true).str();
            // The value must come back whole, unquoted and undoubled, inside the LOGON statement.
            // The only thing after it is the closing line end.
            EXPECT_EQ(TeradataStatements(text),
                      (std::vector<std::string>{".Logtable TMPDB.sn7_e1",
                                                "\r\nLOGON tdprod/" + std::string(inUser ? value : "loader") + ","
                                                    + (inUser ? "pw" : value),
                                                "\r\n"}))
                << text;
        }
    }
}

// Only the first occurrence of the data file's path has its directory replaced by the token, and
// the file name is kept. A text without the path is returned unchanged.
TEST(TeradataLoadText, TheDataDirectoryTokenTakesOnlyTheFirstPath)
{
    EXPECT_EQ(TeradataLoadScripts::WithDataDirectoryToken("file=/w/d.dat;\r\n-- /w/d.dat\r\n", "/w/d.dat").str(),
              "file=[DATA_DIR]/d.dat;\r\n-- /w/d.dat\r\n");
    EXPECT_EQ(TeradataLoadScripts::WithDataDirectoryToken("no path", "/w/d.dat").str(), "no path");
}

// The whole load takes its routine and session counts from the options or their defaults, writes its two
// parameters unless the options say not to, and hands a load with a "unixload" action to the Unix host.
TEST(TeradataLoadStepsRepositoryTest, RoutineSessionsAndParametersComeFromTheOptionsOrTheirDefaults)
{
    // Needs the repository database; without the port variable the test is skipped.
    if (std::getenv("YVD_TEST_PGPORT") == nullptr)
        GTEST_SKIP() << "no test servers (tools/test-env.sh)";
    Quorvelant::Platform::InitialiseProcessLocale();
    TestRepository repository("teradata_steps");
    const CString source = repository.DataSource();
    OdbcEnvironment environment;
    OdbcConnection connection;
    ASSERT_FALSE(environment.Allocate(source));
    ASSERT_FALSE(connection.Allocate(environment.Handle(), source, sizeof(OdbcError::message)));
    ASSERT_FALSE(
        connection.Connect(source, "postgres", "unused", Quorvelant::Architecture64, sizeof(OdbcError::message)));
    // The action row for object key 7, which matches objectKeyText below, gives the program
    // "unixload". That is what makes each run that gets far enough hand the load to the host.
    repository.Execute("INSERT INTO qv_load_act (la_obj_key, la_act_number, la_type, la_program) VALUES "
                       "(7, 1, 'B', 'unixload')");

    // Logged when the options give no session counts; the 6 is the maximum from the session
    // defaults below.
    const std::string defaults = "2 Minimum Sessions is not set on the table. Defaulting to 1 session.\n"
                                 "2 Maximum Sessions is not set on the table. Defaulting to 6 sessions.\n";
    const std::string handedOff = "2 Pushing load to UNIX\n2 Load Completed Normally\n2 Return from UNIX\n";
    // The two parameters are named from the short name with 10 and 11. They hold the data file and
    // the sequence 3.
    const std::string parameters = "sn7_10=/work/zmx_lt_td_3.dat;sn7_11=3;";
    const std::string files = " < ${WORK_DIR}/zmx_lt_td_3.ctl > ${WORK_DIR}/zmx_lt_td_3.aud 2> "
                              "${WORK_DIR}/zmx_lt_td_3.err";
    // Minimum, maximum and failure text, as the sessions callback returns them when the AMP count
    // worked.
    const TeradataSessionDefaults amps{"1", "6", ""};
    struct Case
    {
        const char* name;
        const char* options;
        // The repository's default routine; none without a row.
        const char* repositoryDefault;
        std::optional<TeradataSessionDefaults> sessions;
        bool hostAnswer;
        bool succeeded;
        std::string log;
        // The command line handed to the host; empty when the load was not handed over.
        std::string command;
        std::string parameters;
    };
    // In the options, a four-digit length precedes each value, such as 0009 for "multiload" and
    // 0001 for "2". Lower-case "multiload" is accepted here, while the same spelling as a
    // repository default is not.
    const Case cases[] = {
        {"the options set all and no parameters",
         "ROUTINE=0009;multiload;MINSESSION=0001;2;MAXSESSION=0001;9;NOPARAMWRITE;", nullptr, amps, true, true,
         handedOff, "mload -b  -N 2 -M 9" + files, ""},
        {"the repository's default routine", "", "MultiLoad", amps, true, true,
         "2 Loader routine is not set on the table. Defaulting to repository default: MultiLoad\n" + defaults
             + handedOff,
         "mload -b  -N 1 -M 6" + files, parameters},
        {"a default of another spelling is not taken", "", "multiload", amps, false, false,
         "2 Loader routine is not set on the table. Defaulting to: FastLoad\n" + defaults
             + "2 Pushing load to UNIX\n2 UNIX Load Failed\n2 Return from UNIX\n",
         "fastload -N 1 -M 6" + files, parameters},
        {"no AMP count leaves the maximum empty", "ROUTINE=0008;FastLoad;MINSESSION=0001;1;", nullptr,
         TeradataSessionDefaults{"1", "", "Attempt to count AMPS has failed!\nno hashamp"}, true, true,
         "2 Attempt to count AMPS has failed!\nno hashamp\n"
         "2 Maximum Sessions is not set on the table. Defaulting to  sessions.\n"
             + handedOff,
         "", parameters},
        {"no connection of the target", "ROUTINE=0008;FastLoad", nullptr, std::nullopt, true, false, "", "",
         parameters},
        {"a routine that is neither", "ROUTINE=0004;Fast", nullptr, amps, true, false,
         defaults + "2 Incorrect Load Routine.\n", "", parameters},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the repository default row, so a default from one case cannot reach the next.
        repository.Execute("DELETE FROM qv_table_attributes WHERE ta_obj_key = 0");
        if (c.repositoryDefault)
            repository.Execute(std::string("INSERT INTO qv_table_attributes (ta_obj_key, ta_type, ta_text_2) VALUES "
                                           "(0, 'M', '")
                               + c.repositoryDefault + "')");
        TeradataLoadInput input;
        input.scripts = ScriptInput();
        // The transfer script path is built from this directory, while the control file name
        // reaches the host without it.
        input.workDirectory = "/w/";
        input.objectName = "lt_td";
        input.sequence = 3;
        input.rowsRead = 2;
        input.loadOptions = c.options;
        input.repositoryConnection = connection.Handle();
        input.metaSchema = TestRepository::SchemaPrefix().c_str();
        input.objectKeyText = "7";

        std::string log;
        std::string written;
        std::string command;
        bool handed = false;
        TeradataLoadServices engine;
        // Collects each written parameter as name=value; so the whole sequence can be compared at
        // once.
        engine.writeParameter = [&](const CString& name, const CString& value) {
            written += name.str() + "=" + value.str() + ";";
        };
        // The sessions callback must receive the rows read. A nullopt answer stands for a target
        // without a connection, and that case logs nothing and is not handed over.
        engine.sessionDefaults = [&](int32_t rows) {
            EXPECT_EQ(rows, 2);
            return c.sessions;
        };
        // Records the command line and checks the file names. Its answer decides between "Load
        // Completed Normally" and "UNIX Load Failed".
        engine.handToUnixHost = [&](const CString&, const CString& line, const CString& controlFileName,
                                    const CString& transferScriptPath) {
            handed = true;
            command = line.str();
            EXPECT_EQ(controlFileName.str(), "zmx_lt_td_3.ctl");
            EXPECT_EQ(transferScriptPath.str(), "/w/zmx_lt_td_3.ftp");
            return c.hostAnswer;
        };
        // The first callback answers -3 for any command. The second logs each message with its
        // level first, the form every expected log uses.
        const NativeLoadServices services{
            [](const char*) { return -3; },
            [&](const char* message, int level) { log += std::to_string(level) + " " + message + "\n"; }};
        const TeradataLoadOutcome outcome = TeradataLoad(
                                                input, services, [](const char*) { return -3; }, engine)
                                                .Run();
        EXPECT_EQ(outcome.load.succeeded, c.succeeded);
        EXPECT_EQ(outcome.handedToHost, handed);
        // A hand-off never reports rows, in any case.
        EXPECT_FALSE(outcome.load.rowsReported);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(written, c.parameters);
        // An empty expected command is compared only when nothing was handed. The case without an
        // AMP count is handed, but its line is left unchecked.
        if (!c.command.empty() || !handed)
        {
            EXPECT_EQ(command, c.command);
        }
    }
}

// One call of Judge: the utility's result, its counts, the rows read, whether a header row is
// skipped, and which utility ran.
struct JudgeCase
{
    int result;
    TeradataLoadCounts counts;
    int32_t rowsRead;
    bool headerRow;
    bool multiLoad;
    bool succeeded;
    bool warning;
    const char* message;
};

TEST(TeradataLoadJudging, EachResultAndCountGivesItsOutcome)
{
    // The third and fourth fields are the inserted and updated counts, as the check of rowsLoaded
    // shows; the last holds a count text the utility gave.
    const TeradataLoadCounts fastLoad{true, true, 1000, 0, {}};
    const TeradataLoadCounts partly{true, true, 999, 0, {}};
    const TeradataLoadCounts updated{true, true, 999, 1, {}};
    const TeradataLoadCounts none{true, false, 0, 0, {}};
    const TeradataLoadCounts zero{true, true, 0, 0, {}};
    const TeradataLoadCounts refused{true, false, 0, 0, "-7"};
    // With result 0, the rows loaded must equal the rows read, less one when there is a header
    // row: 999 with a header or 999+1 succeed, while 999 alone fails. Result 4 succeeds with a
    // warning even at 999. Other results fail, and the message names fastload or mload according
    // to the flag.
    const JudgeCase cases[] = {
        {0, fastLoad, 1000, false, false, true, false, "2 Load Completed Normally.\n"},
        {0, partly, 1000, true, false, true, false, "2 Load Completed Normally.\n"},
        {0, updated, 1000, false, true, true, false, "2 Load Completed Normally.\n"},
        {0, partly, 1000, false, false, false, false, "2 Load Failed. Not all rows loaded.\n"},
        {0, zero, 1000, false, false, false, false, "2 Load Failed. No rows loaded.\n"},
        {0, none, 1000, false, false, false, false,
         "2 Load Failed. No insert count available from fastload (likely failure of fastload).\n"},
        {0, refused, 1000, false, false, false, false,
         "2 The load utility reported the row count \"-7\", which is not a number of rows.\n2 Load Failed. No insert "
         "count available from fastload (likely failure of fastload).\n"},
        {4, partly, 1000, false, true, true, true, "2 Load Completed Normally, with warnings from mload.\n"},
        {8, none, 1000, false, false, false, false, "2 Load Failed. A user error occurred in fastload.\n"},
        {12, none, 1000, false, true, false, false, "2 Load Failed. A fatal error occurred in mload.\n"},
        {16, none, 1000, false, false, false, false,
         "2 Load Failed. No message destination available from fastload.\n"},
        {1, fastLoad, 1000, false, false, false, false, "2 No result returned from fastload.\n"},
        {-3, none, 1000, false, true, false, false, "2 No result returned from mload.\n"},
    };
    for (const JudgeCase& c : cases)
    {
        std::string log;
        const NativeLoadServices services{
            [](const char*) { return 0; },
            [&](const char* message, int level) { log += std::to_string(level) + " " + message + "\n"; }};
        // The audit file path does not exist, so the outcome rests only on the result and counts
        // given.
        const NativeLoadOutcome outcome = TeradataLoad::Judge(services, c.result, c.counts, c.rowsRead, c.headerRow,
                                                              c.multiLoad, "/nonexistent/zmx.aud");
        EXPECT_EQ(outcome.succeeded, c.succeeded) << c.result << " " << log;
        EXPECT_EQ(outcome.warning, c.warning) << c.result;
        EXPECT_EQ(outcome.rowsLoaded, c.counts.inserted + c.counts.updated);
        EXPECT_THAT(log, HasSubstr(c.message)) << c.result;
        // A success with updates logs inserted and updated rows on separate lines.
        if (c.succeeded && c.counts.updated > 0)
        {
            EXPECT_THAT(log, HasSubstr("2  999 rows inserted.\n2  1 rows updated.\n"));
        }
    }
}

class TeradataLoadRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps the folders of parallel test processes apart.
        folder = std::filesystem::temp_directory_path() / ("teradata_load_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "work");
        // StandInUtilities records each program's input, arguments and environment under the
        // folder, for the checks below.
        standIns = std::make_unique<StandInUtilities>(folder / "records");
    }
    void TearDown() override
    {
        // Released before the folder is removed. The variable set by the MultiLoad test is cleared
        // so it cannot reach later tests.
        standIns.reset();
        ::unsetenv("STANDIN_UPDATES");
        std::filesystem::remove_all(folder);
    }

    // Puts the data file and the work directory in the test folder, with the password full of
    // batch and shell characters.
    TeradataLoadInput Input(bool multiLoad)
    {
        TeradataLoadInput input;
        input.scripts = ScriptInput();
        input.scripts.dataFileName = (folder / "work" / "zmx_lt_td_3.dat").string();
        input.workDirectory = (folder / "work").string() + "/";
        input.objectName = "lt_td";
        input.sequence = 3;
        input.multiLoad = multiLoad;
        input.targetPassword = Password;
        input.rowsRead = 2;
        return input;
    }

    NativeLoadOutcome Run(const TeradataLoadInput& input)
    {
        log.clear();
        const NativeLoadServices services{
            [](const char*) { return -3; },
            [this](const char* message, int level) { log += std::to_string(level) + " " + message + "\n"; }};
        // Runs each command through the real command interpreter and returns the utility's own
        // exit code.
        TeradataLoad load(input, services, [](const char* command) {
            // As the engine hands the utility's own exit code to the judging.
            const CommandResult result = RunCommandInterpreter(command);
            // -3 passes on only when the status is -3 and the exit code is 0; otherwise the exit
            // code goes to the judging, for example 8 for a user error.
            return result.status == -3 && result.exitCode == 0 ? -3 : static_cast<int>(result.exitCode);
        });
        const NativeLoadOutcome outcome = load.RunLocal();
        // The logon file holds the password, so each run, whatever its outcome, must leave it
        // removed.
        EXPECT_FALSE(std::filesystem::exists(load.LogonFile().str())) << "the logon file stays";
        return outcome;
    }

    // Holds &, |, ^, >, quotes and a %TGT_PASS% reference, so any unquoted use in a batch line
    // would show.
    static constexpr const char* Password = "p&w|d^>x \"q\" %TGT_PASS%";
    // As the logon writes it between its double quotes.
    static constexpr const char* PasswordInQuotes = "p&w|d^>x \"\"q\"\" %TGT_PASS%";
    std::filesystem::path folder;
    std::unique_ptr<StandInUtilities> standIns;
    std::string log;
};

TEST_F(TeradataLoadRun, FastLoadReadsTheLogonFromItsInputAndThePasswordIsOnNoCommandLine)
{
    // The utility exits with 0 and counts 2 rows, the rows read, so the load passes.
    StandInUtilities::Answer(0, "2");
    const NativeLoadOutcome outcome = Run(Input(false));
    EXPECT_TRUE(outcome.succeeded) << log;
    EXPECT_EQ(outcome.rowsLoaded, 2);
    EXPECT_THAT(log, HasSubstr("2 Fastload: 2 rows loaded.\n2 Load Completed Normally.\n2  2 rows inserted.\n"));

    const std::string work = (folder / "work").string();
    // The utility's whole input is the logon line followed by the control file, as the batch pipes
    // them; the quotes inside the password are doubled.
    EXPECT_EQ(standIns->Record("input", "fastload"), std::string("LOGON tdprod/\"loader\",\"") + PasswordInQuotes
                                                         + "\";\r\n" + ReadText(folder / "work" / "zmx_lt_td_3.ctl"));
    // The arguments carry only the session counts, so the password is checked to be absent from
    // them.
    EXPECT_THAT(standIns->Record("argv", "fastload"), HasSubstr("/fastload\n-N\n1\n-M\n4\n"));
    EXPECT_THAT(standIns->Record("argv", "fastload"), Not(HasSubstr("p&w")));
    // The %TGT_PASS% in the password is neither expanded nor set for the utility.
    EXPECT_EQ(standIns->Record("env", "fastload"), "TGT_PASS=<unset>\n");
    // The interpreter runs the batch file with its output sent to the .aud file and its errors to
    // the .err file.
    EXPECT_EQ(standIns->InterpreterLog(), "\"" + work + "/zmx_lt_td_3.bat\" >\"" + work + "/zmx_lt_td_3.aud\" 2>\""
                                              + work + "/zmx_lt_td_3.err\"\n");
    for (const char* file : {"zmx_lt_td_3.bat", "zmx_lt_td_3.ctl", "zmx_lt_td_3.aud"})
        EXPECT_THAT(ReadText(folder / "work" / file), Not(HasSubstr("p&w"))) << file;
    EXPECT_THAT(standIns->Record("argv", "interpreter"), Not(HasSubstr("p&w")));
}

TEST_F(TeradataLoadRun, MultiLoadGetsItsLogTableFirstAndCountsUpdatedRows)
{
    // One insert plus the single update set by STANDIN_UPDATES gives 2 loaded, matching the 2 rows
    // read.
    StandInUtilities::Answer(0, "1");
    ::setenv("STANDIN_UPDATES", "1", 1);
    const NativeLoadOutcome outcome = Run(Input(true));
    EXPECT_TRUE(outcome.succeeded) << log;
    EXPECT_EQ(outcome.rowsLoaded, 2);
    // MultiLoad needs its log table before LOGON; the script's first DROP TABLE comes right after.
    EXPECT_THAT(standIns->Record("input", "mload"),
                StartsWith(std::string(".Logtable TMPDB.sn7_e1;\r\nLOGON tdprod/\"loader\",\"") + PasswordInQuotes
                           + "\";\r\nDROP TABLE TMPDB.ET_sn7;\n"));
    EXPECT_THAT(standIns->Record("argv", "mload"), HasSubstr("/mload\n-b\n-N\n1\n-M\n4\n"));
    EXPECT_THAT(log, HasSubstr("2 Multiload: 2 rows loaded.\n"));
}

TEST_F(TeradataLoadRun, TheUtilitysOwnExitCodeIsJudged)
{
    struct Case
    {
        int exitCode;
        bool succeeded;
        const char* message;
    };
    // Only 4 still succeeds, with warnings. 1 is treated as no result, as in the judging test.
    for (const Case c : {Case{4, true, "2 Load Completed Normally, with warnings from fastload.\n"},
                         Case{8, false, "2 Load Failed. A user error occurred in fastload.\n"},
                         Case{12, false, "2 Load Failed. A fatal error occurred in fastload.\n"},
                         Case{16, false, "2 Load Failed. No message destination available from fastload.\n"},
                         Case{1, false, "2 No result returned from fastload.\n"}})
    {
        StandInUtilities::Answer(c.exitCode, "2");
        const NativeLoadOutcome outcome = Run(Input(false));
        EXPECT_EQ(outcome.succeeded, c.succeeded) << c.exitCode;
        EXPECT_THAT(log, HasSubstr(c.message)) << c.exitCode;
        // A code above 0 shows the utility's output in the log.
        EXPECT_THAT(log, HasSubstr("2 Total Inserts Applied = 2\n\n")) << c.exitCode;
    }
}
// Hostile texts of a Teradata load. A control character where a line of the script or of the logon would end
// is refused with its field named (a line of its own could be the utility's ".OS" command); the session counts
// and the file names reach the utility on the host as data, through the real sh.
TEST_F(TeradataLoadRun, HostileTextsAreDataOrRefused)
{
    // A file that exists only if some injected command ran.
    const std::string pwned = (folder / "pwned").string();
    struct Refused
    {
        std::function<void(TeradataLoadInput&)> change;
        const char* message;
    };
    // Each change puts a line end, another control character, a ";" or a quote into one field; the
    // load must refuse it and name that field.
    const Refused refused[] = {
        {[&](TeradataLoadInput& i) { i.scripts.dataFileName += "\n.OS touch " + pwned; },
         "2 The data file of load table lt_td holds a line end (character 10), which a line of the Teradata load "
         "script cannot hold; the Teradata load script is not written.\n"},
        {[&](TeradataLoadInput& i) { i.scripts.objectName = ("lt_td;\r\n.OS touch " + pwned).c_str(); },
         "2 The name of load table lt_td holds a line end (character 13)"},
        {[&](TeradataLoadInput& i) { i.scripts.tempDatabase = "TMPDB\x1b"; },
         "2 The temporary database of load table lt_td holds the control character 27"},
        {[&](TeradataLoadInput& i) { i.scripts.fileDelimiter = "\n"; }, "2 The file delimiter of load table lt_td"},
        {[&](TeradataLoadInput& i) { i.scripts.logonId = ("td\n.OS touch " + pwned).c_str(); },
         "2 The logon identifier of load table lt_td"},
        {[&](TeradataLoadInput& i) { i.targetPassword = ("pw\";\r\n.OS touch " + pwned).c_str(); },
         "2 The target password of load table lt_td holds a line end or another control character"},
        // On one line: a ";" would end the statement and a quote its quotes.
        {[&](TeradataLoadInput& i) { i.scripts.database = ("DW;.OS touch " + pwned + ";").c_str(); },
         "2 The database of load table lt_td holds \";\", which would end a statement of the Teradata load script; "
         "the Teradata load script is not written.\n"},
        {[&](TeradataLoadInput& i) { i.scripts.logonId = "td;.OS touch x;"; },
         "2 The logon identifier of load table lt_td holds \";\""},
        {[&](TeradataLoadInput& i) { i.scripts.dataFileName += "';.OS touch x;'"; },
         "2 The data file of load table lt_td holds \";\""},
        {[&](TeradataLoadInput& i) { i.scripts.dataFileName += "'"; },
         "2 The data file of load table lt_td holds \"'\", which would end its quotes in the Teradata load script"},
        {[&](TeradataLoadInput& i) { i.scripts.fileDelimiter = "\""; },
         "2 The file delimiter of load table lt_td holds"},
        {[&](TeradataLoadInput& i) { i.scripts.fileDelimiter = "'"; },
         "2 The file delimiter of load table lt_td holds"},
    };
    // Every refused case would otherwise succeed, so each failure comes from the refusal.
    StandInUtilities::Answer(0, "2");
    for (const Refused& c : refused)
    {
        SCOPED_TRACE(c.message);
        TeradataLoadInput input = Input(false);
        c.change(input);
        EXPECT_FALSE(Run(input).succeeded);
        EXPECT_THAT(log, HasSubstr(c.message));
        // Nothing reaches the interpreter: the refusal comes before the batch runs.
        EXPECT_EQ(standIns->InterpreterLog(), "");
    }

    // On the host: the command line runs in sh, where each text is one word.
    TeradataScriptInput scripts = ScriptInput();
    // A ";" in the minimum and $(...) in the maximum would run commands if sh read them unquoted.
    scripts.minSessions = ("1;touch " + pwned).c_str();
    scripts.maxSessions = ("$(touch " + pwned + ")").c_str();
    // A space, a single quote and backticks in the file name test the quoting of the paths.
    const std::string name = "zmx_lt td'`touch " + std::string(ScriptInput().objectName) + "`_3";
    const std::string work = (folder / "work").string();
    // The control file under that name, so the utility's input shows whether the path arrived
    // intact.
    std::ofstream(folder / "work" / (name + ".ctl")) << "LOGON x;\n";
    const CString command =
        TeradataLoadScripts::UnixCommandLine(scripts, false, ("/w/" + name + ".ctl").c_str(),
                                             ("/w/" + name + ".aud").c_str(), ("/w/" + name + ".err").c_str());
    std::ofstream(folder / "host.sh") << command.str() << "\n";
    // Runs the line through sh with WORK_DIR set, as the host does, and expects exit 0.
    ASSERT_EQ(std::system(("WORK_DIR='" + work + "' sh '" + (folder / "host.sh").string() + "'").c_str()), 0)
        << command.str();
    // Each session count arrives as one argument, exactly as written.
    EXPECT_THAT(standIns->Record("argv", "fastload"),
                HasSubstr("/fastload\n-N\n1;touch " + pwned + "\n-M\n$(touch " + pwned + ")\n"));
    EXPECT_EQ(standIns->Record("input", "fastload"), "LOGON x;\n");
    EXPECT_THAT(ReadText(folder / "work" / (name + ".aud")), HasSubstr("Total Inserts Applied = 2"));
    // No injected command ran on the host line.
    EXPECT_FALSE(std::filesystem::exists(pwned));
}
} // namespace

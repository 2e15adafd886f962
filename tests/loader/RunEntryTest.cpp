/*
 * Tests CLoader::Run, the command-line entry. Run parses named or positional arguments and checks
 * the action. It writes the result to standard output as a status line, the error text, then the
 * run log, and masks the password wherever the command line is echoed. Runs that get past parsing
 * ask the view to close and call onRunFinished once each. RunCapturing records both output streams
 * around one Run so tests can compare exact text. Lines that cannot be parsed take the interactive
 * path: nothing goes to standard output, and the reason goes to standard error and the run log.
 */
#include "CLoaderProbe.h"

#include "platform/Environment.h"

#include <gtest/gtest.h>

#include <string>

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace
{
// extra is appended after the event level, so options such as --meta-dsn-arch come last.
std::string NamedLine(const std::string& action, const std::string& eventLevel, const std::string& extra = "")
{
    return "/opt/yvd/bin/yvd --meta-dsn ZmxRepo --meta-user-name loader --meta-password s3cret --meta-schema dbo. "
           "--obj-type 8 --obj-key 0 --obj-name load_customer --action "
           + action + " --sequence 12 --event-level " + eventLevel + extra;
}

struct RunOutput
{
    std::string out;
    std::string err;
};

// Both streams are redirected for the whole Run and read back after it, so the result holds
// everything Run printed.
RunOutput RunCapturing(CLoader& loader, const std::string& commandLine)
{
    CaptureStdout();
    CaptureStderr();
    loader.Run(CString(commandLine));
    RunOutput output;
    output.err = GetCapturedStderr();
    output.out = GetCapturedStdout();
    return output;
}

// The same line as NamedLine with the password replaced by eight asterisks and no extra options,
// which is how Run echoes it.
const std::string MaskedNamedLine(const std::string& action, const std::string& eventLevel)
{
    return "/opt/yvd/bin/yvd --meta-dsn ZmxRepo --meta-user-name loader --meta-password ******** --meta-schema dbo. "
           "--obj-type 8 --obj-key 0 --obj-name load_customer --action "
           + action + " --sequence 12 --event-level " + eventLevel;
}
} // namespace

TEST(RunEntry, UnknownActionFailsWithTheCommandLineAndThePasswordMasked)
{
    LoaderFixture f;
    int finished = 0;
    f.loader->onRunFinished = [&] { ++finished; };

    const RunOutput output = RunCapturing(*f.loader, NamedLine("unload", "9"));

    const std::string error = "Action parameter must be Load, Extract, Process, ScriptExec or Export. Command was "
                              + MaskedNamedLine("unload", "9") + "\r\n \r\n";
    // Status -2 comes first, then the error text. The run log follows: a line naming the action
    // and object, then the error again, because level 9 admits both.
    EXPECT_EQ(output.out, "-2\r\n" + error + "Action parameter was unload, object was load_customer \r\n" + error);
    EXPECT_EQ(output.out.find("s3cret"), std::string::npos);
    EXPECT_EQ(output.err, "");
    // Even on failure Run requests one close and calls onRunFinished once. The view gets no lines
    // because the run is not interactive.
    EXPECT_EQ(f.view.closeRequests, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(f.view.lines.empty());
}

TEST(RunEntry, EventLevelDecidesWhatTheRunLogShows)
{
    const std::string error = "Action parameter must be Load, Extract, Process, ScriptExec or Export. Command was "
                              + MaskedNamedLine("unload", "0") + "\r\n \r\n";
    LoaderFixture f;
    // Level 0 admits nothing: the status line and the error text only.
    EXPECT_EQ(RunCapturing(*f.loader, NamedLine("unload", "0")).out, "-2\r\n" + error);
}

TEST(RunEntry, ValidActionsReachTheDriverWhichReportsItsOwnFailure)
{
    const struct
    {
        const char* action;
        bool load;
    } cases[] = {
        {"Load", true}, {"LOAD", true}, {"extract", false}, {"Process", true}, {"ScriptExec", false}, {"Export", false},
    };
    // The repository's data source does not exist: the driver's first step fails.
    const std::string error = "ODBC Connection Error. IM002. [unixODBC][Driver Manager]Data source name not found";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.action);
        LoaderFixture f;
        const RunOutput output = RunCapturing(*f.loader, NamedLine(c.action, "9", " --meta-dsn-arch 64"));
        // rfind at position 0 checks a prefix: the output must begin with the status line and the
        // driver's error.
        EXPECT_EQ(output.out.rfind("-2\r\n" + error, 0), 0u) << output.out;
        // In the log, the connect line is followed directly by the error.
        EXPECT_NE(output.out.find("Connecting to ZmxRepo as user loader\r\n" + error), std::string::npos);
        EXPECT_EQ(f.loader->isLoad, c.load);
        EXPECT_EQ(f.view.closeRequests, 1);

        // Below the error level the message still reaches standard output as the error text.
        LoaderFixture quiet;
        EXPECT_EQ(
            RunCapturing(*quiet.loader, NamedLine(c.action, "1", " --meta-dsn-arch 64")).out.rfind("-2\r\n" + error, 0),
            0u);
        // At level 1 the run log stays empty, yet the error still heads the output.
        EXPECT_TRUE(quiet.loader->runLog.IsEmpty());
    }
}

TEST(RunEntry, PositionalLineWithANegativeKeyIsParsed)
{
    LoaderFixture f;
    // Positional order is data source, user, password, schema, object type, key, name, action,
    // sequence and event level. The negative key is read as a value.
    const RunOutput output = RunCapturing(*f.loader, "yvd ZmxRepo loader s3cret dbo. 8 -1 load_x unload 3 4");
    EXPECT_EQ(f.loader->object.objKey, -1);
    EXPECT_EQ(f.loader->object.objType, 8);
    EXPECT_EQ(f.loader->objectName, "load_x");
    EXPECT_EQ(f.loader->sequence, 3);
    EXPECT_EQ(f.loader->eventLevel, 4);
    // Job and task numbers have no positional place and stay 0, and the architecture stays 32-bit.
    EXPECT_EQ(f.loader->jobNumber, 0);
    EXPECT_EQ(f.loader->taskNumber, 0);
    EXPECT_EQ(f.loader->metaDsnArchitecture, Quorvelant::Architecture32);
    EXPECT_EQ(f.loader->metaPassword, "s3cret");
    EXPECT_EQ(output.out.rfind("-2\r\nAction parameter must be", 0), 0u);
    // The echo keeps the positional form and masks only the password word.
    EXPECT_NE(output.out.find("Command was yvd ZmxRepo loader ******** dbo. 8 -1 load_x unload 3 4\r\n \r\n"),
              std::string::npos);
    EXPECT_EQ(output.out.find("s3cret"), std::string::npos);
}

TEST(RunEntry, EmptyOrUnparsableLineEndsLikeACancelledDialog)
{
    // An empty line, a bare program name, blanks, and a named option without its value all fail to
    // parse.
    for (const char* line : {"", "yvd", "   ", "yvd --meta-dsn"})
    {
        LoaderFixture f;
        int finished = 0;
        f.loader->onRunFinished = [&] { ++finished; };
        const RunOutput output = RunCapturing(*f.loader, line);
        EXPECT_EQ(output.out, "") << '"' << line << '"';
        EXPECT_NE(output.err.find("interactive options dialog is not available"), std::string::npos) << output.err;
        // Neither a close request nor onRunFinished happens, because the run ends before the
        // result stage; interactive stays set.
        EXPECT_EQ(f.view.closeRequests, 0);
        EXPECT_EQ(finished, 0);
        EXPECT_TRUE(f.loader->interactive);
    }

    // The parser's reason is logged and explained on standard error.
    LoaderFixture f;
    const RunOutput output = RunCapturing(*f.loader, "yvd");
    const std::string log = f.loader->runLog.c_str();
    const std::string head = "Caught an unhandled exception: ";
    const std::string tail = "\nShowing interactive dialog box.\r\n";
    ASSERT_EQ(log.rfind(head, 0), 0u) << log;
    ASSERT_GT(log.size(), head.size() + tail.size());
    EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
    // The reason is whatever lies between the fixed head and tail of the log, and the same text
    // must appear on standard error.
    const std::string reason = log.substr(head.size(), log.size() - head.size() - tail.size());
    EXPECT_NE(reason.find("is required but missing"), std::string::npos) << reason;
    EXPECT_NE(output.err.find(reason), std::string::npos) << output.err;
}

TEST(RunEntry, ParseErrorsNeverRepeatThePassword)
{
    // The negative key turns the whole line positional, so the password lands on the object type and
    // the parser quotes it in its error.
    LoaderFixture f;
    const RunOutput output = RunCapturing(*f.loader, "yvd ZmxRepo loader pw --meta-password s3cret -1 load_x load 1 9");
    EXPECT_EQ(output.out, "");
    // The parser quotes the offending argument, and asterisks take the place of the password value
    // there.
    EXPECT_NE(output.err.find("the argument ('********') for option '--obj-type' is invalid"), std::string::npos)
        << output.err;
    EXPECT_EQ(output.err.find("s3cret"), std::string::npos) << output.err;
    EXPECT_EQ(std::string(f.loader->runLog.c_str()).find("s3cret"), std::string::npos);
}

TEST(RunEntry, CommandLineValuesAreCopiedAndRepositoryReferencesResolved)
{
    // A QVENV~NAME~ value in a repository field is replaced by that environment variable. An unset
    // variable leaves the reference text unchanged, and the object name is never resolved.
    ASSERT_TRUE(Quorvelant::Platform::SetEnv("YVD_RUN_ENTRY_DSN", "RealRepo"));
    ASSERT_TRUE(Quorvelant::Platform::SetEnv("YVD_RUN_ENTRY_DB", "warehouse"));
    LoaderFixture f;
    const std::string line = "yvd --meta-dsn QVENV~YVD_RUN_ENTRY_DSN~ --meta-user-name QVENV~YVD_RUN_ENTRY_UNSET~ "
                             "--meta-password pw --meta-schema dbo. --obj-type 13 --obj-key 55 --obj-name "
                             "QVENV~YVD_RUN_ENTRY_DSN~ --action Export --sequence 7 --event-level 3 --job-no 4 "
                             "--task-no 5 --meta-database QVENV~YVD_RUN_ENTRY_DB~ --meta-dsn-arch 64";
    // ParseCommandLine returns 1 when the line parses.
    ASSERT_EQ(f.loader->ParseCommandLine(CString(line)), 1);
    EXPECT_EQ(f.loader->metaDsn, "RealRepo");
    EXPECT_EQ(f.loader->metaUserName, "QVENV~YVD_RUN_ENTRY_UNSET~");
    EXPECT_EQ(f.loader->metaDatabase, "warehouse");
    EXPECT_EQ(f.loader->objectName, "QVENV~YVD_RUN_ENTRY_DSN~");
    EXPECT_EQ(f.loader->object.objType, 13);
    EXPECT_EQ(f.loader->object.objKey, 55);
    EXPECT_EQ(f.loader->sequence, 7);
    EXPECT_EQ(f.loader->eventLevel, 3);
    EXPECT_EQ(f.loader->jobNumber, 4);
    EXPECT_EQ(f.loader->taskNumber, 5);
    EXPECT_EQ(f.loader->metaDsnArchitecture, Quorvelant::Architecture64);

    // An unknown architecture text reads as 32-bit; a database that is not given keeps the earlier one.
    ASSERT_EQ(f.loader->ParseCommandLine(CString(NamedLine("load", "9", " --meta-dsn-arch x64"))), 1);
    EXPECT_EQ(f.loader->metaDsnArchitecture, Quorvelant::Architecture32);
    EXPECT_EQ(f.loader->metaDatabase, "warehouse");

    // Each run starts 32-bit (its reset), so an empty architecture leaves it there.
    RunCapturing(*f.loader, NamedLine("load", "9", " --meta-dsn-arch 64"));
    EXPECT_EQ(f.loader->metaDsnArchitecture, Quorvelant::Architecture64);
    f.loader->Reset();
    ASSERT_EQ(f.loader->ParseCommandLine(CString(NamedLine("load", "9", " --meta-dsn-arch \"\""))), 1);
    EXPECT_EQ(f.loader->metaDsnArchitecture, Quorvelant::Architecture32);
    // Unsetting keeps these variables from reaching other tests.
    Quorvelant::Platform::UnsetEnv("YVD_RUN_ENTRY_DSN");
    Quorvelant::Platform::UnsetEnv("YVD_RUN_ENTRY_DB");
}

TEST(RunEntry, AReplacedFinishActionStaysForLaterRuns)
{
    LoaderFixture f;
    int finished = 0;
    f.loader->onRunFinished = [&] { ++finished; };
    RunCapturing(*f.loader, NamedLine("unload", "9"));
    const RunOutput second = RunCapturing(*f.loader, NamedLine("Load", "9", " --meta-dsn-arch 64"));
    // The callback is set once and still fires for both runs, and each run requests its own close.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(f.view.closeRequests, 2);
    // Every run starts with a fresh log and status.
    EXPECT_EQ(second.out.find("Action parameter"), std::string::npos);
}

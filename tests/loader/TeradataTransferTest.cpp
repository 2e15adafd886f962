// The hand-off of a Teradata load to a Unix host: the ftp script and its run with the stand-in client, and
// the scheduler's work tables on the PostgreSQL test repository.
#include "CLoaderProbe.h"
#include "StandInUtilities.h"

#include "loader/OdbcConnection.h"
#include "loader/OdbcEnvironment.h"
#include "loader/TeradataFileTransfer.h"
#include "metadata/CZmxMetaCom.h"
#include "platform/ProcessLocale.h"
#include "scripts/RunCommandInterpreter.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace
{
std::string Quoted(const std::string& text)
{
    std::string quoted;
    for (const char ch : text)
    {
        quoted += ch;
        if (ch == '\'')
            quoted += '\'';
    }
    return quoted;
}

// Builds a type-and-program action whose host fields all come from the one host tag. Tag "1" gives
// host h1, user u1, password p1 and folder /u1, which is how the expected scripts below spell
// them. The parameters fill action.parameters in order from slot 0.
TransferAction Action(const char* type, const char* program, std::vector<CString> parameters, const char* host)
{
    TransferAction action;
    action.type = type;
    action.program = program;
    for (size_t i = 0; i < parameters.size(); ++i)
        action.parameters[i] = parameters[i];
    // The per-field letters keep the four host values apart in a script, so a test can tell which
    // one landed in which command.
    action.host = TransferHost{CString("h") + host, CString("u") + host, CString("p") + host, CString("/u") + host};
    return action;
}

// Only the last two actions reach the script. Type A is left out, and "UnixLoad" differs from
// "unixload" only in case but is still left out. Each kept host gets its own open/user block
// closed by bye. The empty parameter adds no line. The second "put $FILE$" stays literal. "lcd
// $WORKDIR$" becomes the data file's folder with its trailing slash, "/w/".
TEST(TeradataTransferScript, OnlyUnixLoadActionsOfTypeBAddTheirHostAndCommands)
{
    const std::vector<TransferAction> actions = {
        Action("A", "unixload", {"put a"}, "0"),
        Action("B", "UnixLoad", {"put b"}, "0"),
        Action("B", "unixload", {"cd $UNIXDIR$", "", "put $FILE$", "put $FILE$"}, "1"),
        Action("B", "unixload", {"cd $UNIXDIR$", "lcd $WORKDIR$"}, "2"),
    };
    // With data file "/w/zmx_lt_td_3.dat", $FILE$ becomes the bare name "zmx_lt_td_3.dat", and
    // $UNIXDIR$ becomes the host's folder "/u1".
    EXPECT_EQ(TeradataFileTransfer::TransferScript(actions, "/w/zmx_lt_td_3.dat").str(),
              "open h1\nuser u1 p1\ncd /u1\nput zmx_lt_td_3.dat\nput $FILE$\nbye\n"
              "open h2\nuser u2 p2\ncd /u2\nlcd /w/\nbye\n");
    // With no qualifying action the script is empty, not an open/bye pair with nothing between.
    EXPECT_EQ(TeradataFileTransfer::TransferScript({actions[0]}, "/w/d.dat").str(), "");
}

// The words of an ftp command as the client splits them: blanks and tabs separate, double quotes hold a
// stretch together (no escape inside), a bare backslash takes the next character as it is.
std::vector<std::string> FtpWords(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i)
    {
        const char ch = line[i];
        // Outside quotes a blank or tab ends the word. Runs of separators add no empty words,
        // because only a started word is pushed.
        if (!quoted && (ch == ' ' || ch == '\t'))
        {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        // A quote starts a word even though it adds no character, so the text "" still yields one
        // empty word.
        inWord = true;
        // The quote itself is dropped; it only switches between splitting and keeping blanks.
        if (ch == '"')
            quoted = !quoted;
        else if (!quoted && ch == '\\' && i + 1 < line.size())
            word += line[++i];
        else
            word += ch;
    }
    if (inWord)
        words.push_back(word);
    return words;
}

// Hostile connection values: each is one word of the client's open and user commands, or the transfer is
// refused naming the field and the table before a script is written.
TEST(TeradataTransferScript, HostUserAndPasswordAreWordsOfDataOrRefused)
{
    // One hostile value with the refusal text it must draw.
    struct Case
    {
        const char* value;
        // Empty: the value is data.
        const char* refusal;
    };
    // Blanks, tabs, backslashes and shell characters must be carried as data. FtpWords must read
    // them back unchanged from the script, so the script has to escape or quote them. A double
    // quote and a line end have no such form and are refused.
    const Case cases[] = {
        {"pa ss\tw", ""},
        {"C:\\p\\w", ""},
        {"p;w!x $(id) `id` %PATH% 'q' #c", ""},
        {"!sh", ""},
        {"p\"w", "holds \"\"\", which the ftp client would take as a quote of its command's words; the ftp script is "
                 "not written."},
        {"p\nbye\n!touch x", "holds a line end (character 10), which a line of the ftp script cannot hold"},
    };
    // Every value is tried as each of the three host fields in turn.
    for (const Case& c : cases)
        for (const char* field : {"host", "user", "password"})
        {
            SCOPED_TRACE(std::string(field) + " " + c.value);
            TransferAction action = Action("B", "unixload", {"put $FILE$"}, "1");
            // The first letter of the field name picks which host member gets the value.
            CString& value = *field == 'h'   ? action.host.hostId
                             : *field == 'u' ? action.host.user
                                             : action.host.password;
            value = c.value;
            // An empty refusal text means the transfer may go on.
            const CString refused = TeradataFileTransfer::RefusedTransferText({action}, "/w/d.dat", "lt_td");
            if (*c.refusal != '\0')
            {
                // The refusal must start with the field and the table, at position 0. It must not
                // repeat the refused value itself.
                EXPECT_EQ(refused.str().find("The " + std::string(field) + " of a unixload action of load table lt_td "
                                             + c.refusal),
                          0u)
                    << refused.str();
                EXPECT_EQ(refused.Find(c.value), -1);
                continue;
            }
            EXPECT_EQ(refused.str(), "");
            const std::vector<CString> lines =
                TeradataFileTransfer::ScriptLines(TeradataFileTransfer::TransferScript({action}, "/w/d.dat"));
            // Open, user, put and bye: a value held as data adds no lines.
            ASSERT_EQ(lines.size(), 4u);
            // Splitting the written line back into words must return the raw value as one word.
            EXPECT_EQ(FtpWords(lines[0].str()), (std::vector<std::string>{"open", action.host.hostId.str()}));
            EXPECT_EQ(FtpWords(lines[1].str()),
                      (std::vector<std::string>{"user", action.host.user.str(), action.host.password.str()}));
            EXPECT_EQ(lines[2].str(), "put d.dat");
        }
}

// The host's folder stands where the action's commands put "$UNIXDIR$", as one word: a blank or a tab would
// split it.
TEST(TeradataTransferScript, TheUnixFolderIsOneWordOrRefused)
{
    // Each folder holds a separator that would split the cd argument, since $UNIXDIR$ is written
    // unquoted.
    const std::pair<const char*, const char*> cases[] = {
        {"/u/in bound", "holds a blank, where the ftp script uses it as one unquoted word; the ftp script is not "
                        "written."},
        {"/u/in\tbound", "holds a tab, where the ftp script uses it as one unquoted word"},
    };
    for (const auto& [folder, refusal] : cases)
    {
        SCOPED_TRACE(folder);
        TransferAction action = Action("B", "unixload", {"cd $UNIXDIR$", "put $FILE$"}, "1");
        action.host.workDir = folder;
        EXPECT_THAT(
            TeradataFileTransfer::RefusedTransferText({action}, "/w/d.dat", "lt_td").str(),
            ::testing::StartsWith(std::string("The work folder of a unixload action of load table lt_td ") + refusal));
    }
    // A folder with no blank or tab is accepted, and written verbatim into the cd line.
    TransferAction action = Action("B", "unixload", {"cd $UNIXDIR$"}, "1");
    action.host.workDir = "/u/in_bound/";
    EXPECT_EQ(TeradataFileTransfer::RefusedTransferText({action}, "/w/d.dat", "lt_td").str(), "");
    EXPECT_EQ(TeradataFileTransfer::TransferScript({action}, "/w/d.dat").str(),
              "open h1\nuser u1 p1\ncd /u/in_bound/\nbye\n");
}

// ScriptLines splits at line feeds and drops a carriage return just before one. Inner empty lines
// are kept. A last line without an end still counts, while a final line end adds no empty line.
// Empty text gives no lines.
TEST(TeradataTransferScript, ScriptLinesSplitAtLineFeedsWithoutTheirCarriageReturns)
{
    using Lines = std::vector<CString>;
    EXPECT_EQ(TeradataFileTransfer::ScriptLines("LOGON x;\r\n\r\nINSERT 'a''b';\r\n"),
              (Lines{"LOGON x;", "", "INSERT 'a''b';"}));
    // The MultiLoad form ends its lines with a line feed alone.
    EXPECT_EQ(TeradataFileTransfer::ScriptLines(".Logoff;\n\nx\n"), (Lines{".Logoff;", "", "x"}));
    EXPECT_EQ(TeradataFileTransfer::ScriptLines("a\r\ntail"), (Lines{"a", "tail"}));
    EXPECT_THAT(TeradataFileTransfer::ScriptLines(""), IsEmpty());
}

class TeradataTransferRun : public ::testing::Test
{
protected:
    // The folder name carries the process id, so concurrent test processes use separate folders.
    // The data file gets one row that a transfer can send.
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("teradata_transfer_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        standIns = std::make_unique<StandInUtilities>(folder / "records");
        dataFile = (folder / "zmx_lt_td_3.dat").string();
        std::ofstream(dataFile) << "1|Ann\n";
    }
    void TearDown() override
    {
        ::unsetenv("STANDIN_FTP_REPLY");
        standIns.reset();
        std::filesystem::remove_all(folder);
    }

    // The repository handle defaults to none, for tests that never queue a task. The log callback
    // appends "level message" lines, which the tests compare verbatim. The command runner reports
    // the interpreter's exit code as the transfer's result.
    TeradataFileTransfer Transfer(SQLHDBC repository = SQL_NULL_HDBC)
    {
        return TeradataFileTransfer(
            repository, "yvdmeta.", ";",
            [this](const char* message, int level) { log += std::to_string(level) + " " + message + "\n"; },
            [](const char* command) { return static_cast<int>(RunCommandInterpreter(command).exitCode); });
    }

    std::filesystem::path folder;
    std::unique_ptr<StandInUtilities> standIns;
    std::string dataFile;
    std::string log;
};

// Both 226 replies count as success. The script text must reach the ftp client's input, with the
// script at mode 600, and the client is called with -n and -s:<script> through /bin/sh. After the
// reply the script is gone, the data file is deleted and the reply is kept in <script>.out. A 530
// reply returns false and logs at level 2. It keeps the data file, still removes the script, and
// keeps the password out of the interpreter log.
TEST_F(TeradataTransferRun, TheFtpScriptIsPrivateAndGoneAndTheDataFileGoesOnlyAfterTheReply)
{
    const std::string script = (folder / "zmx_lt_td_3.ftp").string();
    const CString text = "open host\nuser ftpuser s3cr&t|pw\nput zmx_lt_td_3.dat\nbye\n";
    for (const char* reply : {"226 Transfer complete.", "226 File receive OK."})
    {
        // A successful send deletes the data file, so each pass writes it again.
        std::ofstream(dataFile) << "1|Ann\n";
        ::setenv("STANDIN_FTP_REPLY", reply, 1);
        EXPECT_TRUE(Transfer().SendDataFile(script.c_str(), text, dataFile.c_str())) << reply << log;
        EXPECT_EQ(standIns->Record("input", "ftp"), text.str());
        EXPECT_EQ(standIns->Record("mode", "ftp"), "600\n");
        EXPECT_EQ(standIns->Record("argv", "ftp"),
                  "/bin/sh\n" + std::string(StandInFolder) + "/ftp\n-n\n-s:" + script + "\n");
        EXPECT_FALSE(std::filesystem::exists(script));
        EXPECT_FALSE(std::filesystem::exists(dataFile));
        EXPECT_EQ(ReadText(script + ".out"), std::string(reply) + "\n");
    }

    std::ofstream(dataFile) << "1|Ann\n";
    ::setenv("STANDIN_FTP_REPLY", "530 Login incorrect.", 1);
    log.clear();
    EXPECT_FALSE(Transfer().SendDataFile(script.c_str(), text, dataFile.c_str()));
    EXPECT_EQ(log, "2 FTP of data file has failed.\n");
    EXPECT_TRUE(std::filesystem::exists(dataFile));
    EXPECT_FALSE(std::filesystem::exists(script));
    EXPECT_THAT(standIns->InterpreterLog(), Not(HasSubstr("s3cr&t")));
}

class TeradataWorkTablesRepositoryTest : public TeradataTransferRun
{
protected:
    void SetUp() override
    {
        if (std::getenv("YVD_TEST_PGPORT") == nullptr)
            GTEST_SKIP() << "no test servers (tools/test-env.sh)";
        TeradataTransferRun::SetUp();
        Quorvelant::Platform::InitialiseProcessLocale();
        repository = std::make_unique<TestRepository>("teradata_work");
        const CString source = repository->DataSource();
        ASSERT_FALSE(environment.Allocate(source));
        ASSERT_FALSE(connection.Allocate(environment.Handle(), source, sizeof(OdbcError::message)));
        ASSERT_FALSE(
            connection.Connect(source, "postgres", "unused", Quorvelant::Architecture64, sizeof(OdbcError::message)));
    }
    // Teardown runs in reverse of setup: connection, then environment, then the repository, then
    // the base folder.
    void TearDown() override
    {
        connection.Release();
        environment.Release();
        repository.reset();
        TeradataTransferRun::TearDown();
    }

    // Rows reads one qv_wrk_task_scr_ table as "a|b" lines in the given order, the form the
    // expectations use.
    std::string Rows(const std::string& table, const std::string& columns, const std::string& order)
    {
        return repository->Query("SELECT " + columns + " FROM qv_wrk_task_scr_" + table + " ORDER BY " + order);
    }

    std::unique_ptr<TestRepository> repository;
    OdbcEnvironment environment;
    OdbcConnection connection;
};

// The stale queue row (status S) and line row with the same keys must be replaced. Afterwards only
// two lines exist, numbered from 1, with carriage returns stripped and the doubled SQL quote kept
// as written. The header gets types U, U and N, an empty work folder and connection key 0. The
// queue row stores the command and control file verbatim, with loader type fastload, status W,
// scheduler NOSCHED and a creation time. RemoveTask empties all three tables.
TEST_F(TeradataWorkTablesRepositoryTest, TheTaskIsWrittenWithTheRunsKeysAndEveryValueAsWritten)
{
    // What an earlier run with the same keys left behind is not this run's.
    repository->Execute("INSERT INTO qv_wrk_task_scr_queue (wtsq_task_key, wtsq_job_key, wtsq_sequence, wtsq_name, "
                        "wtsq_status) VALUES (5, 6, 7, 'lt_o''td', 'S');"
                        "INSERT INTO qv_wrk_task_scr_line VALUES (6, 5, 7, 9, 'stale')");
    const WorkTaskKeys keys{5, 6, 7};
    TeradataFileTransfer transfer = Transfer(connection.Handle());
    ASSERT_TRUE(transfer.QueueTask(keys, "lt_o'td", "LOGON x;\r\nINSERT 'a''b';\r\n", "fastload '; DROP x",
                                   "zmx_lt_o'td_7.ctl"))
        << log;
    EXPECT_EQ(Rows("hdr",
                   "wtsh_task_key, wtsh_job_key, wtsh_sequence, wtsh_name, wtsh_host_type, wtsh_script_type, "
                   "wtsh_load_type, wtsh_work_dir, wtsh_connect_key",
                   "1"),
              "5|6|7|lt_o'td|U|U|N||0");
    EXPECT_EQ(Rows("line", "wtsl_task_key, wtsl_job_key, wtsl_sequence, wtsl_line_no, wtsl_line", "4"),
              "5|6|7|1|LOGON x;\n5|6|7|2|INSERT 'a''b';");
    EXPECT_EQ(Rows("queue",
                   "wtsq_name, wtsq_schedule_type, wtsq_loader_type, wtsq_command, wtsq_control_file, wtsq_status, "
                   "wtsq_scheduler_name, wtsq_created IS NOT NULL",
                   "1"),
              "lt_o'td|U|fastload|fastload '; DROP x|zmx_lt_o'td_7.ctl|W|NOSCHED|t");

    ASSERT_TRUE(transfer.RemoveTask(keys));
    for (const char* table : {"hdr", "line", "queue"})
        EXPECT_EQ(repository->Query(std::string("SELECT COUNT(*) FROM qv_wrk_task_scr_") + table), "0") << table;
}

// Row 8 is already finished, but the wait for sequence 7 must ignore it. It runs to the 1-second
// deadline the log reports and returns false.
TEST_F(TeradataWorkTablesRepositoryTest, ThePollWaitsForItsOwnRowAndEndsByItsStatusOrItsDeadline)
{
    const WorkTaskKeys keys{0, 0, 7};
    TeradataFileTransfer transfer = Transfer(connection.Handle());
    ASSERT_TRUE(transfer.QueueTask(keys, "lt_td", "x\r\n", "fastload", "zmx_lt_td_7.ctl")) << log;
    // A finished row of a parallel run with another sequence is not this run's.
    repository->Execute("INSERT INTO qv_wrk_task_scr_queue (wtsq_task_key, wtsq_job_key, wtsq_sequence, wtsq_name, "
                        "wtsq_status) VALUES (0, 0, 8, 'lt_td', 'S')");
    using namespace std::chrono_literals;
    EXPECT_FALSE(transfer.AwaitTask(keys, "lt_td", 50ms, 1s));
    EXPECT_EQ(log, "3 Waiting up to 1 seconds for the UNIX File Load.\n"
                   "2 UNIX File Load has not finished within 1 seconds.\n");

    struct Case
    {
        const char* status;
        bool finished;
        const char* message;
    };
    // Status S ends the wait with true and no further message. F and T end it with false and their
    // own level-2 messages, well before the 60-second deadline.
    for (const Case c : {Case{"S", true, ""}, Case{"F", false, "2 UNIX File Load has failed!\n"},
                         Case{"T", false, "2 UNIX File Load has timed out!\n"}})
    {
        // Each pass resets the row to R, so the wait starts from an unfinished task.
        repository->Execute("UPDATE qv_wrk_task_scr_queue SET wtsq_status = 'R' WHERE wtsq_sequence = 7");
        log.clear();
        // The scheduler finishes the task while the run waits.
        std::thread scheduler([&] {
            std::this_thread::sleep_for(300ms);
            repository->Execute(std::string("UPDATE qv_wrk_task_scr_queue SET wtsq_status = '") + c.status
                                + "' WHERE wtsq_sequence = 7");
        });
        const bool finished = transfer.AwaitTask(keys, "lt_td", 50ms, 60s);
        scheduler.join();
        EXPECT_EQ(finished, c.finished) << c.status;
        EXPECT_EQ(log, std::string("3 Waiting up to 60 seconds for the UNIX File Load.\n") + c.message);
    }
    // Only this run's row is removed; row 8 of the other sequence is left.
    ASSERT_TRUE(transfer.RemoveTask(keys));
    EXPECT_EQ(repository->Query("SELECT wtsq_sequence FROM qv_wrk_task_scr_queue"), "8");
}
// Hostile texts of the unixload actions and their hosts: a line end in a line of the ftp script would add a
// command of the client's own ("!" runs a local one). The transfer is refused with the field named, before
// the client or the scheduler sees anything.
TEST_F(TeradataWorkTablesRepositoryTest, ALineEndInATransferTextNeverReachesTheFtpClient)
{
    // The loader reads its actions and hosts from the test repository, under object key 1200 and
    // name lt_td, with this fixture's data file.
    LoaderFixture fixture;
    CLoaderProbe& loader = *fixture.loader;
    loader.metaDsn = repository->DataSource();
    loader.metaUserName = TestRepository::User();
    loader.metaPassword = "repository-pw";
    loader.metaSchema = TestRepository::SchemaPrefix();
    loader.metaDsnArchitecture = Quorvelant::Architecture64;
    ASSERT_TRUE(loader.ConnectODBCDW()) << loader.runLog.c_str();
    loader.metaCom = std::make_unique<CZmxMetaCom>();
    loader.objectKeyText.Assign("1200");
    loader.objectName = "lt_td";
    loader.workFiles.dataFileName.Assign(dataFile.c_str());
    ::setenv("STANDIN_FTP_REPLY", "530 Login incorrect.", 1);
    const std::string pwned = (folder / "pwned").string();
    struct Case
    {
        std::string host;
        std::string user;
        std::string parameter;
        const char* message;
    };
    // A line feed in the host, a carriage return and line feed in the user, and a line feed in the
    // action's parameter. Each would add a "!touch" line to the ftp script if it were written.
    const Case cases[] = {
        {"tdhost\n!touch " + pwned, "ftpuser", "put $FILE$",
         "The host of a unixload action of load table lt_td holds a line end (character 10), which a line of the "
         "ftp script cannot hold; the ftp script is not written."},
        {"tdhost", "ftpuser x\r\n!touch " + pwned, "put $FILE$", "The user of a unixload action of load table lt_td"},
        {"tdhost", "ftpuser", "put $FILE$\n!touch " + pwned, "The parameter of a unixload action of load table lt_td"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        // Each pass leaves exactly one type B unixload action of object 1200, tied to host
        // connection 1201 (type U, folder /u). Quoted lets the texts with quotes and line ends sit
        // in the SQL literals.
        repository->Execute("DELETE FROM qv_load_act; DELETE FROM qv_dbc_connect WHERE dc_obj_key = 1201;"
                            "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_host_id, dc_extract_userid, "
                            "dc_work_dir) VALUES (1201, 'TdHost', 'U', '"
                            + Quoted(c.host) + "', '" + Quoted(c.user)
                            + "', '/u');"
                              "INSERT INTO qv_load_act (la_obj_key, la_act_number, la_type, la_program, la_param1, "
                              "la_connect_key) VALUES (1200, 1, 'B', 'unixload', '"
                            + Quoted(c.parameter) + "', 1201);");
        loader.runLog.Clear();
        // The run must fail and log the named field. It must not give the ftp client any input,
        // and must not queue a task for the scheduler.
        EXPECT_FALSE(loader.RunFileTransferActions("LOGON x;\r\n", "fastload", "zmx_lt_td_3.ctl",
                                                   (folder / "zmx_lt_td_3.ftp").string().c_str()));
        EXPECT_THAT(loader.runLog.c_str(), HasSubstr(c.message));
        EXPECT_FALSE(std::filesystem::exists(folder / "records" / "input.ftp"));
        EXPECT_EQ(Rows("queue", "wtsq_name", "1"), "");
    }
    loader.DisconnectMetadata();
    // No case ran the touch command, so its file was never made.
    EXPECT_FALSE(std::filesystem::exists(pwned));
}
} // namespace

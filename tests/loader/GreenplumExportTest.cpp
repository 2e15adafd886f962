/*
 * Tests the psql export in three stages: the script, trigger and command texts built for shell and
 * batch; full exports through a recording psql placed first on PATH; and exports run on a Unix
 * host reached over a loopback sshd. The database fixture makes a per-process work folder and
 * table and puts its bin folder first on PATH in the constructor, restoring PATH in the
 * destructor. Every Run therefore passes through a wrapper that logs argv and PGPASSWORD before
 * running /usr/bin/psql. The host fixture adds a second loader probe that points at the sshd, with
 * a local folder for the files brought back.
 */
#include "CLoaderProbe.h"

#include "loader/PsqlExportTexts.h"
#include "tests/support/LoopbackSshd.h"
#include "tests/support/PlantedNames.h"
#include "tests/support/ProcessesHolding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace
{
// Reads the whole file as bytes. A missing file gives an empty string, which some expectations
// rely on.
std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(PsqlExportTexts, ScriptsAndCommand)
{
    structZmxExportInfo info;
    info.whereClause = "WHERE id > 1";
    info.exportFormat = "csv";
    info.fileDelimiter = "|;";
    info.headerRowInd = 'X';
    CString script;
    // The quotes in the file name are doubled inside the SQL literal, and only the first character
    // of the two-character delimiter is used. Header indicator X adds no header option.
    BuildPsqlExportSql(script, info, "s.t", "/w/out'program 'rm -rf x'.dat");
    EXPECT_EQ(script, "\\set ON_ERROR_STOP true\n\\COPY (SELECT * FROM s.t WHERE id > 1) TO "
                      "'/w/out''program ''rm -rf x''.dat' WITH CSV DELIMITER '|'\n");

    info = structZmxExportInfo();
    info.useTempTable = 1;
    info.exportOptions = "NULL 'x'";
    CString temp;
    BuildPsqlExportSql(temp, info, "t", "/d");
    // The temporary table's name carries a generated suffix, so only the fixed parts around it are
    // checked.
    EXPECT_EQ(temp.Find("\\set ON_ERROR_STOP true\nCREATE TEMP TABLE zmx_temp_"), 0);
    EXPECT_NE(temp.Find(" AS SELECT * FROM t DISTRIBUTED RANDOMLY;\n\\COPY zmx_temp_"), -1);
    // The 18 characters are exactly the COPY's tail: the target file, then the export options as
    // given.
    EXPECT_EQ(temp.Right(18), " TO '/d' NULL 'x'\n");

    info = structZmxExportInfo();
    info.triggerName = "/w/trigger.txt";
    info.triggerParam1 = "Rows";
    info.triggerParam2 = "No";
    info.triggerParam3 = "rsum(x)";
    CString trigger;
    CString command;
    // Rows gives COUNT(*), No gives the literal NUL, and the third value is used as an SQL
    // expression. The values are formatted with TO_CHAR, trimmed and joined by commas.
    BuildPsqlTriggerSql(trigger, command, info, "t", "h", "d", "u", "/w/s.ctl", true);
    EXPECT_EQ(trigger, "\\set ON_ERROR_STOP true\n\\COPY (SELECT TRIM(BOTH ' ' FROM TO_CHAR(COUNT(*), "
                       "'999999999999'))  || ',' || 'NUL'  || ',' || TRIM(BOTH ' ' FROM TO_CHAR(rsum(x), "
                       "'999999999999'))  FROM t) TO '/w/trigger.txt'\n");
    EXPECT_EQ(command, "psql -h 'h' -d 'd' -U 'u' -f '/w/s.ctl'\n");
    CString hostile;
    BuildPsqlCommand(hostile, "/w/it's.ctl", "h;id", "$(id)", "`id`", true);
    // In the shell form each value is single-quoted, and a quote inside becomes '\''. Semicolons,
    // $( ) and backticks stay inside the quotes.
    EXPECT_EQ(hostile, "psql -h 'h;id' -d '$(id)' -U '`id`' -f '/w/it'\\''s.ctl'\n");
    CString windows;
    BuildPsqlCommand(windows, "C:\\w\\s.ctl", "h", "d", "u", false);
    EXPECT_EQ(windows, "@echo off\npsql.exe -h h -d d -U u -f \"C:\\w\\s.ctl\"\n");
    // The batch record takes each value as one argument of data.
    CString windowsHostile;
    BuildPsqlCommand(windowsHostile, "C:\\w\\100%.ctl", "h&calc", "d b", "%USERNAME%", false);
    // In the batch form, & and the space are escaped with ^ and each % is doubled, so cmd keeps
    // each value as the text of one argument.
    EXPECT_EQ(windowsHostile, "@echo off\npsql.exe -h h^&calc -d d^ b -U %%USERNAME%% -f \"C:\\w\\100%%.ctl\"\n");
}

// The export through the real psql and the test cluster, with a recording psql first on PATH that hands
// on to the real one.
struct GreenplumExportDatabaseTest : LoaderFixture, testing::Test
{
    std::filesystem::path work;
    std::string savedPath;
    // Tests of this fixture run side by side in one database: each process its own table.
    std::string table = "yvd_gp_export_" + std::to_string(::getpid());

    GreenplumExportDatabaseTest()
    {
        work = std::filesystem::temp_directory_path() / ("yvd-gpexport-" + std::to_string(::getpid()));
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work / "bin");
        // The wrapper appends its arguments to argv and PGPASSWORD to env, then runs the real psql
        // with the same arguments; owner_all makes it executable.
        std::ofstream(work / "bin" / "psql")
            << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> " << (work / "argv").string()
            << "\nprintf '%s\\n' \"$PGPASSWORD\" >> " << (work / "env").string() << "\nexec /usr/bin/psql \"$@\"\n";
        std::filesystem::permissions(work / "bin" / "psql", std::filesystem::perms::owner_all);
        std::ofstream(work / "table.sql")
            << "DROP TABLE IF EXISTS " << table << "; CREATE TABLE " << table << " (id int, name text); INSERT INTO "
            << table << " VALUES (1, 'a|b'), (2, 'O''Neil');";
        // One row holds the delimiter and the other a doubled quote, so the data file shows how
        // each is written.
        EXPECT_EQ(std::system(("psql -q -d postgres -f " + (work / "table.sql").string() + " >/dev/null").c_str()), 0);
        // PATH is saved before the wrapper's folder goes first on it, and the destructor puts it
        // back.
        savedPath = std::getenv("PATH");
        ::setenv("PATH", ((work / "bin").string() + ":" + savedPath).c_str(), 1);
    }
    ~GreenplumExportDatabaseTest() override
    {
        ::setenv("PATH", savedPath.c_str(), 1);
        // The drop's status is ignored, so cleanup goes on whether or not the table exists.
        std::ignore =
            std::system(("psql -q -d postgres -c 'DROP TABLE IF EXISTS " + table + "' >/dev/null 2>&1").c_str());
        std::filesystem::remove_all(work);
    }

    bool Run(const char* database, const char* sourceTable, const std::string& dataFile,
             const std::vector<CString>& actions = {})
    {
        CLoader::PsqlInvocation login;
        // PGHOST and PGUSER are used when set, otherwise the local defaults. The password holds a
        // quote.
        login.host = std::getenv("PGHOST") ? std::getenv("PGHOST") : "127.0.0.1";
        login.database = database;
        login.user = std::getenv("PGUSER") ? std::getenv("PGUSER") : "postgres";
        login.password = "S3cret'pw";
        const std::string w = work.string() + "/";
        // All work files are in the work folder, so the destructor's remove_all removes them.
        return loader->RunGreenplumExportLocally(login, sourceTable, (w + "e.ctl").c_str(), (w + "e.aud").c_str(),
                                                 (w + "e.err").c_str(), (w + "e.bat").c_str(), dataFile.c_str(),
                                                 (w + "trigger.txt").c_str(), actions);
    }
};

TEST_F(GreenplumExportDatabaseTest, WritesTheFileThroughPsqlWithThePasswordOnlyInItsEnvironment)
{
    loader->exportInfo.fileDelimiter = "|";
    loader->exportInfo.exportFormat = "CSV";
    loader->exportInfo.triggerName = "trigger";
    loader->exportInfo.triggerParam1 = "R";
    // The data file name holds quotes and a program clause that must stay part of a file name in
    // the COPY.
    const std::string dataFile = work.string() + "/out'program 'touch pwned'.csv";
    ASSERT_TRUE(Run("postgres", table.c_str(), dataFile));
    // CSV quotes the value that holds the delimiter, and the quote doubled in the insert comes out
    // single.
    EXPECT_EQ(ReadAll(dataFile), "1|\"a|b\"\n2|O'Neil\n");
    // The trigger file holds the table's row count, 2.
    EXPECT_EQ(ReadAll(work.string() + "/trigger.txt"), "2\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    // e.err starts with the result code, 0 here, and then the message.
    EXPECT_EQ(ReadAll(work.string() + "/e.err"), "0\nExport completed normally\n");
    // The batch file uses CR LF line ends.
    EXPECT_EQ(ReadAll(work.string() + "/e.bat").substr(0, 20), "@echo off\r\npsql.exe ");
    const std::string argv = ReadAll((work / "argv").string());
    EXPECT_EQ(argv.find("S3cret"), std::string::npos) << argv;
    // Two lines show psql was started twice, both times with the password in PGPASSWORD.
    EXPECT_EQ(ReadAll((work / "env").string()), "S3cret'pw\nS3cret'pw\n");
    // This process's own environment never held it.
    EXPECT_EQ(std::string(std::getenv("PGPASSWORD") ? std::getenv("PGPASSWORD") : "").find("S3cret"),
              std::string::npos);
}

// psql writes the data and trigger files into files that the export made first: private, and never a link
// planted at their names.
TEST_F(GreenplumExportDatabaseTest, TheDataAndTriggerFilesArePrivateAndNeverALink)
{
    const std::string w = work.string() + "/";
    loader->exportInfo.triggerName = "trigger";
    loader->exportInfo.triggerParam1 = "R";
    ASSERT_TRUE(Run("postgres", table.c_str(), w + "out.csv")) << loader->lastMessage.c_str();
    // Both files end up with mode 0600.
    for (const char* file : {"out.csv", "trigger.txt"})
        EXPECT_EQ(std::filesystem::status(w + file).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file;

    std::ofstream(w + "victim") << "keep me";
    std::filesystem::create_symlink(w + "victim", w + "planted.csv");
    // The link at the data file's name fails the run, and the file it points to keeps its content.
    EXPECT_FALSE(Run("postgres", table.c_str(), w + "planted.csv"));
    EXPECT_EQ(std::string(loader->lastMessage.c_str()),
              "An attempt to create the file \"" + w
                  + "planted.csv\" has failed. Error: the name is a symbolic link, "
                    "which is not followed\r\n");
    EXPECT_EQ(ReadAll(w + "victim"), "keep me");
}

// Every file of the export is created new by yvd: what stands at one of their names (a link, a FIFO, a folder,
// another user's file) fails the export naming the file and stays as it was, never opened; psql never starts
// for a file that it reads or writes.
TEST_F(GreenplumExportDatabaseTest, EveryFileOfTheExportIsCreatedNewAndWhatStandsAtItsNameIsLeftAlone)
{
    const std::string w = work.string() + "/";
    loader->exportInfo.triggerName = "trigger";
    loader->exportInfo.triggerParam1 = "R";
    std::ofstream(w + "victim") << "keep me";
    // beforePsql marks the files made before psql starts; for those, argv must not exist after the
    // failure. The audit and error files come later.
    const struct
    {
        const char* file;
        bool beforePsql;
    } files[] = {{"out.csv", true}, {"trigger.txt", true}, {"e.ctl", true},
                 {"e.bat", true},   {"e.aud", false},      {"e.err", false}};
    // Each file is tried against everything EveryThingToPlant makes. argv is removed each time, so
    // its presence means psql ran in that attempt.
    for (const auto& f : files)
        for (const PlantedThing& thing : EveryThingToPlant(w + "victim"))
        {
            SCOPED_TRACE(std::string(f.file) + ", " + thing.what);
            const std::string path = w + f.file;
            std::filesystem::remove(path);
            std::filesystem::remove(work / "argv");
            thing.plant(path);
            // The watch takes the planted thing's state, and Changes() must come back empty after
            // the failed run.
            const PlantedWatch watch(path);
            EXPECT_FALSE(Run("postgres", table.c_str(), w + "out.csv"));
            EXPECT_THAT(loader->lastMessage.c_str(), ::testing::HasSubstr("An attempt to create the file \"" + path
                                                                          + "\" has failed. Error: " + thing.reason));
            EXPECT_EQ(watch.Changes(), "");
            EXPECT_FALSE(f.beforePsql && std::filesystem::exists(work / "argv")) << "psql started";
            // remove_all is used because the planted thing can be a folder.
            std::filesystem::remove_all(path);
        }
    EXPECT_EQ(ReadAll(w + "victim"), "keep me");
    // With nothing planted the same run succeeds, which ties each failure above to its planted
    // thing.
    ASSERT_TRUE(Run("postgres", table.c_str(), w + "out.csv")) << loader->lastMessage.c_str();
    EXPECT_EQ(ReadAll(w + "trigger.txt"), "2\n");
}

// The first three file actions run after the export, an empty one skipped, and stop at the first that fails;
// the password reaches the action's process only through its environment, never its command line.
TEST_F(GreenplumExportDatabaseTest, FileActionsRunWithTheLoginInTheirEnvironmentAndStopAtAFailure)
{
    const std::string w = work.string() + "/";
    // The empty first action is skipped. The second writes the login through tokens and copies its
    // own command line. The third prints the password and exits 2, so the fourth never runs.
    const std::vector<CString> actions = {
        "",
        ("printf '%s|%s|%s' $HOST$ \"$USERNAME$\" '$PASSWORD$' > '" + w
         + "action_$SEQUENCE$.txt'; cat /proc/$$/cmdline > '" + w + "cmdline.txt'")
            .c_str(),
        "printf '%s\\n' $PASSWORD$; exit 2",
        ("touch '" + w + "never'").c_str(),
    };
    // Sequence 5 makes $SEQUENCE$ give action_5.txt.
    loader->sequence = 5;
    // Run returns false because an action failed, although the export itself ran.
    EXPECT_FALSE(Run("postgres", table.c_str(), w + "out.csv", actions));
    const std::string host = std::getenv("PGHOST") ? std::getenv("PGHOST") : "127.0.0.1";
    const std::string user = std::getenv("PGUSER") ? std::getenv("PGUSER") : "postgres";
    EXPECT_EQ(ReadAll(w + "action_5.txt"), host + "|" + user + "|S3cret'pw");
    // /proc/$$/cmdline is the action shell's command line, and no part of the password is in it.
    EXPECT_EQ(ReadAll(w + "cmdline.txt").find("S3cret"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(w + "never"));
    const std::string audit = ReadAll(w + "e.aud");
    EXPECT_NE(
        audit.find("The file action: \"" + std::string(actions[1].GetString())
                   + "\" completed and returned the value 0\nThe file action: \"printf '%s\\n' $PASSWORD$; exit 2\" "
                     "completed and returned the value 2\n"),
        std::string::npos)
        << audit;
    // What the action printed is logged, its password masked.
    EXPECT_EQ(std::string(loader->runLog.c_str()).find("S3cret"), std::string::npos);
    // The third action printed the password, and the log shows the mask in its place.
    EXPECT_NE(std::string(loader->runLog.c_str()).find("********"), std::string::npos);
}

TEST_F(GreenplumExportDatabaseTest, PsqlFailuresMapToTheirMessages)
{
    struct Case
    {
        const char* database;
        const char* table;
        const char* errorFileStart;
    };
    // A missing database maps to code 2, a connection error; a missing table maps to code 3, a
    // script error.
    const Case cases[] = {
        {"yvd_no_such_database", "yvd_gp_export",
         "2\nExport Failed. A connection error occurred in the export utility\n"},
        {"postgres", "yvd_no_such_table", "3\nExport Failed. A script error occurred in the export utility\n"},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove(work / "e.err");
        EXPECT_FALSE(Run(c.database, c.table, work.string() + "/out.csv")) << c.table;
        EXPECT_EQ(ReadAll(work.string() + "/e.err").substr(0, std::string(c.errorFileStart).size()), c.errorFileStart);
        // message is the expected text after its code and line feed. Without its last line feed,
        // it must appear in lastMessage.
        const std::string message(c.errorFileStart + 2);
        EXPECT_NE(std::string(loader->lastMessage.c_str()).find(message.substr(0, message.size() - 1)),
                  std::string::npos);
    }
}
// Hostile texts of the export: one with a line end would give psql a line of its own ("\\!" runs a shell
// command) and is refused with its field named; the others reach psql as data, in a script that runs.
TEST_F(GreenplumExportDatabaseTest, HostileTextsReachPsqlAsDataOrAreRefused)
{
    const std::string w = work.string() + "/";
    // A line feed followed by \! makes a psql command line that would create pwned. Its absence
    // after all the cases shows that none of them ran it.
    const std::string shell = "\n\\! touch " + w + "pwned\n";
    struct Case
    {
        const char* label;
        std::function<void(structZmxExportInfo&, std::string& table, std::string& dataFile)> change;
        // Empty: the export succeeds.
        const char* refusal;
    };
    // Each case changes one field, the table or the data file. A non-empty refusal must appear in
    // lastMessage with the run failing; an empty refusal means the two rows must be exported with
    // the tab delimiter.
    const Case cases[] = {
        {"where clause",
         [&](structZmxExportInfo& e, std::string&, std::string&) { e.whereClause = "WHERE id = 1" + shell; },
         "The where clause of export lt_gp_export holds a line end (character 10), which a line of the psql export "
         "script cannot hold; the psql export script is not written."},
        {"table", [&](structZmxExportInfo&, std::string& t, std::string&) { t += shell; },
         "The source table of export"},
        {"options", [&](structZmxExportInfo& e, std::string&, std::string&) { e.exportOptions = "\r" + shell; },
         "The export options of export lt_gp_export holds a line end (character 13)"},
        {"delimiter", [&](structZmxExportInfo& e, std::string&, std::string&) { e.fileDelimiter = "\n"; },
         "The file delimiter of export"},
        {"data file", [&](structZmxExportInfo&, std::string&, std::string& d) { d += shell; },
         "The data file of export"},
        {"trigger value",
         [&](structZmxExportInfo& e, std::string&, std::string&) {
             e.triggerName = "trigger";
             e.triggerParam1 = "R";
             e.triggerParam2 = "COUNT(*))" + shell;
         },
         "The second trigger value of export"},
        {"quoted data",
         [&](structZmxExportInfo& e, std::string&, std::string& d) {
             e.whereClause = "WHERE name <> '$(touch " + w + "pwned)`x`;''\\! x'";
             e.fileDelimiter = "\t";
             d = w + "out 'x' \"y\" %PATH% $(id) `id` ;--.csv";
         },
         ""},
        // The temporary table's statement is a line of SQL that psql reads for its own commands.
        {"temp table command",
         [&](structZmxExportInfo& e, std::string&, std::string&) {
             e.useTempTable = 1;
             // 'x''' is one complete literal, so the \! after it stands outside any quote and is
             // refused.
             e.whereClause = "WHERE name = 'x''' \\! touch " + w + "pwned #";
         },
         "The where clause of export lt_gp_export holds \"\\\", which psql would take as the start of its own "
         "command; the psql export script is not written."},
        {"temp table command after a quote of the table",
         [&](structZmxExportInfo& e, std::string& t, std::string&) {
             e.useTempTable = 1;
             t += " t'";
             // The quote added at the table's end opens a literal that the where clause's first
             // quote closes, so \! again stands outside any quote.
             e.whereClause = "' \\! touch " + w + "pwned #";
         },
         "The where clause of export lt_gp_export holds \"\\\""},
        // Quoted, commented or dollar-quoted, a backslash is SQL: psql runs the statement, which the test
        // server refuses (it has no DISTRIBUTED clause).
        {"temp table quoted",
         [&](structZmxExportInfo& e, std::string&, std::string&) {
             e.useTempTable = 1;
             e.whereClause = "WHERE name <> E'\\\\' AND name <> '\\! x' AND name <> $q$\\! y$q$ /* \\! z */ -- \\! w";
         },
         "Export Failed. A script error occurred in the export utility"},
    };
    // The object name is the one the refusal messages carry.
    loader->object.name = "lt_gp_export";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Each case starts from fresh export info, table name and data file, so one case's change
        // does not carry into the next.
        loader->exportInfo = structZmxExportInfo();
        std::string sourceTable = table;
        std::string dataFile = w + "out.csv";
        std::filesystem::remove(dataFile);
        c.change(loader->exportInfo, sourceTable, dataFile);
        const bool exported = Run("postgres", sourceTable.c_str(), dataFile);
        if (*c.refusal != '\0')
        {
            EXPECT_FALSE(exported);
            EXPECT_THAT(loader->lastMessage.c_str(), ::testing::HasSubstr(c.refusal));
            continue;
        }
        EXPECT_TRUE(exported) << loader->lastMessage.c_str();
        // With no export format set, the values are written as they are between tabs, unquoted.
        EXPECT_EQ(ReadAll(dataFile), "1\ta|b\n2\tO'Neil\n");
    }
    EXPECT_FALSE(std::filesystem::exists(w + "pwned"));
}

// The export on a Unix host: the loopback sshd is the host, and psql there reaches the test cluster with the
// password-checked login.
struct GreenplumExportOnHostDatabaseTest : GreenplumExportDatabaseTest
{
    LoopbackSshd sshd;
    std::string w = work.string() + "/";
    // A second probe, with its local folder at work/local, drives the export on the host.
    std::unique_ptr<CLoaderProbe> host =
        std::make_unique<CLoaderProbe>(view, "ZmxYvd", (work / "local").string().c_str(), "yvd", environmentSlot);

    GreenplumExportOnHostDatabaseTest()
    {
        std::filesystem::create_directories(work / "local");
        // ssh uses the sshd's own config and port. The prompt is # for root and $ otherwise,
        // matching the shell's default prompt.
        host->hostStep.sshArguments = {
            "ssh", "-F", sshd.dir + "/ssh_config", "-p", std::to_string(sshd.port), sshd.user + "@127.0.0.1"};
        host->hostStep.hostCommandPrompt.Assign(::geteuid() == 0 ? "#" : "$");
        host->hostStep.scriptShellLine = "#!/bin/sh\n";
        host->workFiles.workDirectory.Assign(w.c_str());
        // Sequence 9 makes the action's file action_9.txt.
        host->isExport = true;
        host->sequence = 9;
    }

    static CLoader::PsqlInvocation Login()
    {
        CLoader::PsqlInvocation login;
        login.host = "127.0.0.1";
        login.database = "postgres";
        // psql on the host logs in with a password, so the user and password come from
        // YVD_TEST_PASSWORD_USER and YVD_TEST_PASSWORD.
        login.user = std::getenv("YVD_TEST_PASSWORD_USER");
        login.password = std::getenv("YVD_TEST_PASSWORD");
        return login;
    }

    bool RunOnHost(const char* sourceTable, const std::string& dataFile, const std::vector<CString>& actions)
    {
        return host->RunGreenplumExportOnHost(Login(), sourceTable, (w + "e.ctl").c_str(), (w + "e.aud").c_str(),
                                              (w + "e.err").c_str(), (w + "e.bat").c_str(), dataFile.c_str(),
                                              (w + "trigger.txt").c_str(), actions);
    }
};

TEST_F(GreenplumExportOnHostDatabaseTest, PsqlRunsOnTheHostWithThePasswordInNoArgumentAndNoFile)
{
    const std::string password = std::getenv("YVD_TEST_PASSWORD");
    host->exportInfo.fileDelimiter = "|";
    host->exportInfo.triggerName = "trigger";
    host->exportInfo.triggerParam1 = "R";
    const std::string dataFile = w + "out'$(touch pwned)'.dat";
    const std::vector<CString> actions = {
        "",
        ("printf '%s|%s|' $HOST$ \"$USERNAME$\" > '" + w
         + "action_$SEQUENCE$.txt'; printf '%s' '$PASSWORD$' | wc -c >> '" + w + "action_$SEQUENCE$.txt'")
            .c_str(),
    };
    bool exported = false;
    std::atomic<bool> done{false};
    // The export runs on its own thread while this one polls every 50 ms for the processes that
    // ProcessesHolding reports for the password text.
    std::thread run([&] {
        exported = RunOnHost(table.c_str(), dataFile, actions);
        done = true;
    });
    std::vector<std::string> holders;
    while (!done)
    {
        const auto found = ProcessesHolding(password);
        holders.insert(holders.end(), found.begin(), found.end());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    run.join();
    EXPECT_TRUE(exported) << host->lastMessage.c_str();
    // holders.front() is evaluated only when the expectation fails, that is when holders is not
    // empty.
    EXPECT_TRUE(holders.empty()) << holders.front();
    // Without CSV, the delimiter inside a value is written with a backslash before it.
    EXPECT_EQ(ReadAll(dataFile), "1|a\\|b\n2|O'Neil\n");
    EXPECT_EQ(ReadAll(w + "trigger.txt"), "2\n");
    EXPECT_FALSE(std::filesystem::exists(w + "pwned"));
    // The action stores the host, the user and the password's length from wc -c, never the
    // password itself.
    EXPECT_EQ(ReadAll(w + "action_9.txt"), "127.0.0.1|" + std::string(std::getenv("YVD_TEST_PASSWORD_USER")) + "|"
                                               + std::to_string(password.size()) + "\n");
    // The trigger step writes the result lines; the file action appends its own.
    const std::string audit = ReadAll((work / "local" / "e.aud").string());
    // The audit must start with the result lines; rfind at position 0 checks that prefix.
    EXPECT_EQ(audit.rfind("0\nExport completed normally\n\n", 0), 0u) << audit;
    EXPECT_NE(audit.find("File action 2 completed and returned the value 0\n"), std::string::npos) << audit;
    // The host's audit file and the copy brought back into work/local are identical.
    EXPECT_EQ(ReadAll(w + "e.aud"), audit);
    // The scripts are gone from the host, and no file there or here holds the password.
    EXPECT_FALSE(std::filesystem::exists(w + "e.bat"));
    EXPECT_FALSE(std::filesystem::exists(w + "e.ctl"));
    // The walk covers the host folder and work/local, both inside work. No remaining file may
    // carry those script or results name parts.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work))
    {
        EXPECT_EQ(entry.path().filename().string().find("zmx_exp_script"), std::string::npos) << entry.path();
        EXPECT_EQ(entry.path().filename().string().find("export_results"), std::string::npos) << entry.path();
        if (entry.is_regular_file())
        {
            EXPECT_EQ(ReadAll(entry.path().string()).find(password), std::string::npos) << entry.path();
        }
    }
}

TEST_F(GreenplumExportOnHostDatabaseTest, AFailingPsqlOnTheHostFailsTheExportWithItsMessage)
{
    // An unknown table fails psql's script with code 3, and the error copy brought back holds
    // psql's own text naming the table.
    EXPECT_FALSE(RunOnHost("yvd_no_such_table", w + "out.dat", {}));
    EXPECT_STREQ(host->lastMessage.c_str(), "Export Failed. A script error occurred in the export utility");
    const std::string audit = ReadAll((work / "local" / "e.aud").string());
    EXPECT_EQ(audit.rfind("3\nExport Failed. A script error occurred in the export utility\n\n", 0), 0u) << audit;
    EXPECT_NE(ReadAll((work / "local" / "e.err").string()).find("yvd_no_such_table"), std::string::npos);
}
// The audit and error files come back into the run's own folder: what stands at a copy's name is refused and
// left as it is, and fails the run although the export itself went through.
TEST_F(GreenplumExportOnHostDatabaseTest, ALinkAtALocalCopysNameFailsTheExportAndStays)
{
    const std::string victim = w + "victim.txt";
    std::ofstream(victim) << "keep me";
    const std::string planted = (work / "local" / "e.err").string();
    // The link stands at the local copy of the error file.
    std::filesystem::create_symlink(victim, planted);
    host->exportInfo.fileDelimiter = "|";
    EXPECT_FALSE(RunOnHost(table.c_str(), w + "out.dat", {}));
    EXPECT_THAT(host->lastMessage.c_str(),
                ::testing::StartsWith("An attempt to create the file \"" + planted
                                      + "\" has failed. Error: the name is a symbolic link"));
    EXPECT_EQ(ReadAll(victim), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(planted));
    // The host still wrote the data file, although the run failed.
    EXPECT_EQ(ReadAll(w + "out.dat"), "1|a\\|b\n2|O'Neil\n");
}
} // namespace

namespace
{
// The texts of the export on the host are those of the local one, checked alike before the host is reached.
TEST_F(GreenplumExportOnHostDatabaseTest, ALineEndInAnExportTextNeverReachesTheHost)
{
    host->object.name = "lt_gp_host";
    // The export options with line ends meet the same refusal as in the local export, before the
    // host is reached.
    host->exportInfo.exportOptions = ("\n\\! touch " + w + "pwned\n").c_str();
    EXPECT_FALSE(RunOnHost(table.c_str(), w + "out.dat", {}));
    EXPECT_THAT(host->lastMessage.c_str(),
                ::testing::HasSubstr("The export options of export lt_gp_host holds a line end"));
    // No pwned file shows the \! line never ran.
    EXPECT_FALSE(std::filesystem::exists(w + "pwned"));
}
} // namespace

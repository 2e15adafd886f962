// Black-box runs of yvd whose scripts and source files are on a Unix host: this machine, reached through a
// throw-away sshd on 127.0.0.1.
#include "YvdProcess.h"

#include "tests/fixtures/repository/TestRepository.h"
#include "tests/support/LoopbackSshd.h"
#include "tests/support/PlantedNames.h"
#include "tests/support/ProcessesHolding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
std::string Quote(const std::string& text)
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

// A Unix host connection to the loopback sshd (or to a port where nothing listens), a host script on it and
// a native load table whose source file lies on it.
void AddUnixHost(TestRepository& repository, const LoopbackSshd& sshd, const std::string& work, int port)
{
    const std::string command =
        "ssh -F " + sshd.dir + "/ssh_config -p " + std::to_string(port) + " " + sshd.user + "@127.0.0.1";
    const std::string prompt = ::geteuid() == 0 ? "#" : "$";
    repository.Execute(
        "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_work_dir, dc_command_prompt, "
        "dc_telnet_attributes) VALUES (1100, 'LoopHost', 'U', 'SSH', '"
        + Quote(work) + "', '" + prompt + "', 'ssh;SSHPATH~=" + Quote(command)
        + ";');"
          "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
          "(1101, 'loop_script', 3, NULL), (1102, 'loop_failing', 3, NULL);"
          "INSERT INTO qv_scr_header (sh_obj_key, sh_name, sh_type, sh_connect_key) VALUES "
          "(1101, 'loop_script', 'U', 1100), (1102, 'loop_failing', 'U', 1100);"
          "INSERT INTO qv_scr_line (sl_obj_key, sl_line_no, sl_line) VALUES "
          "(1101, 1, '#!/bin/sh'), (1101, 2, 'echo \"1\"'), (1101, 3, 'echo \"Host script ran\"'), "
          "(1101, 4, 'echo \"task $TASK_NAME sequence $SEQ job $JOB_NAME\"'), (1101, 5, 'echo \"to stderr\" >&2'), "
          "(1102, 1, 'echo \"-2\"'), (1102, 2, 'echo \"The host script failed\"'), (1102, 3, 'exit 3');");
}
// A host script that never ends (writing its process id into "started" in the work folder first), on the host
// connection with a password: the client gets a password helper in the temporary folder for the session's
// lifetime.
void AddHangingScript(TestRepository& repository, const std::filesystem::path& work)
{
    repository.Execute("UPDATE qv_dbc_connect SET dc_extract_pwd = 'Host pw 1' WHERE dc_obj_key = 1100;"
                       "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
                       "(1103, 'loop_hanging', 3, NULL);"
                       "INSERT INTO qv_scr_header (sh_obj_key, sh_name, sh_type, sh_connect_key) VALUES "
                       "(1103, 'loop_hanging', 'U', 1100);"
                       "INSERT INTO qv_scr_line (sl_obj_key, sl_line_no, sl_line) VALUES "
                       "(1103, 1, '#!/bin/sh'), (1103, 2, 'echo $$ >\""
                       + Quote((work / "started").string()) + "\"'), (1103, 3, 'sleep 600');");
}

// The host script's processes are no children of the run: what a failed test left running on the host.
void EndHangingScript(const std::filesystem::path& work)
{
    const pid_t script = std::atoi(ReadWholeFile(work / "started").c_str());
    if (script > 0)
        ::kill(-script, SIGKILL);
}

// The password helpers in the folder.
std::vector<std::string> AskPassFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("yvd-askpass-"))
            found.push_back(entry.path().filename().string());
    return found;
}

// Starts the hanging script with the temporary folder of its own; the started run once the script runs
// on the host (0 when it never did: the run is then ended).
pid_t StartHangingScript(const TestRepository& repository, const std::filesystem::path& work,
                         const std::filesystem::path& temporary)
{
    std::filesystem::create_directories(temporary);
    const pid_t yvd = StartYvd(YvdArgv(RunArguments(repository.DataSource(), "loop_hanging", "ScriptExec", 1, 3)),
                               TestEnvironment({"TMPDIR=" + temporary.string()}), work);
    if (WaitUntil([&] { return ReadWholeFile(work / "started").find('\n') != std::string::npos; }))
        return yvd;
    ADD_FAILURE() << "the host script did not start";
    ::kill(yvd, SIGKILL);
    FinishYvd(yvd, work, std::chrono::seconds(10));
    return 0;
}
} // namespace

TEST(UnixHostRunRepositoryTest, AHostScriptRunsOnTheHostAndReportsItsResultLines)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_host");
    const std::filesystem::path work = TestOutputFolder("unix-");
    AddUnixHost(repository, sshd, work.string() + "/", sshd.port);

    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "loop_script", "ScriptExec"), work);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("1\r\nScriptExec completed successfully.\r\n"));
    EXPECT_THAT(run.out, HasSubstr("task loop_script sequence 1 job Develop"));
    EXPECT_THAT(run.out, HasSubstr("Script completed."));
    EXPECT_EQ(run.err, "to stderr\n");

    const YvdOutput failing = RunYvd(RunArguments(repository.DataSource(), "loop_failing", "ScriptExec"), work);
    EXPECT_THAT(failing.out, StartsWith("-2\r\nThe host script failed"));
    // At event level 9 the script, audit and error files stay on the host; below it they go.
    EXPECT_TRUE(std::filesystem::exists(work / "zmx_1102_1.aud"));
    const YvdOutput quiet = RunYvd(RunArguments(repository.DataSource(), "loop_script", "ScriptExec", 2, 3), work);
    EXPECT_THAT(quiet.out, StartsWith("1\r\n"));
    EXPECT_FALSE(std::filesystem::exists(work / "zmx_1101_2.sh"));
    EXPECT_FALSE(std::filesystem::exists(work / "zmx_1101_2.aud"));
}

TEST(UnixHostRunRepositoryTest, AnUnreachableHostFailsTheRun)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_down");
    const std::filesystem::path work = TestOutputFolder("unix-down-");
    AddUnixHost(repository, sshd, work.string() + "/", 1);
    const auto start = std::chrono::steady_clock::now();
    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "loop_script", "ScriptExec"), work);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    EXPECT_THAT(run.out, StartsWith("-2\r\nERROR: Failed to logon to host."));
    EXPECT_THAT(run.out, HasSubstr("ERROR: Failed to logon to host."));
}

// The client cannot start (its password helper cannot be written into the temporary folder): the reason is
// the run's message, also at the lowest event level.
TEST(UnixHostRunRepositoryTest, AClientThatCannotStartFailsTheRunWithItsReason)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_nostart");
    const std::filesystem::path work = TestOutputFolder("unix-nostart-");
    AddUnixHost(repository, sshd, work.string() + "/", sshd.port);
    repository.Execute("UPDATE qv_dbc_connect SET dc_extract_pwd = 'Host pw 1' WHERE dc_obj_key = 1100;");
    const YvdOutput run = SpawnYvd(YvdArgv(RunArguments(repository.DataSource(), "loop_script", "ScriptExec", 1, 1)),
                                   TestEnvironment({"TMPDIR=/proc"}), work, ConditionWaitLimit());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("-2\r\nSshCreatePipeAndConnect: ERROR--> The password helper /proc/yvd-askpass-"))
        << run.out;
    EXPECT_THAT(run.out, Not(HasSubstr("Failed to connect to host.")));
}

// In a host work folder that every user may write (with the sticky bit, as /tmp has), what stands at the name
// of a file of the script ends the run -2 with the host's refusal naming the file, under either interactive
// shell of the host: what stood there is left as it is, nothing runs and a planted audit file gives no result.
TEST(UnixHostRunRepositoryTest, WhatStandsAtTheNameOfAHostScriptFileFailsTheRun)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_planted");
    const std::filesystem::path work = TestOutputFolder("unix-planted-");
    std::filesystem::create_directories(work);
    std::filesystem::permissions(work, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    AddUnixHost(repository, sshd, work.string() + "/", sshd.port);
    using Kind = PlantedName::Kind;
    const std::pair<const char*, Kind> cases[] = {{".sh", Kind::LinkOfTheLogin}, {".aud", Kind::FileOfAnotherUser}};
    int sequence = 1;
    for (const LoopbackSshd::Shell shell : {LoopbackSshd::Shell::Dash, LoopbackSshd::Shell::Bash})
    {
        sshd.UseRemoteShell(shell);
        for (const auto& [extension, kind] : cases)
        {
            if (PlantedName::NeedsRoot(kind) && ::geteuid() != 0)
                continue;
            const std::string name = (work / ("zmx_1101_" + std::to_string(sequence) + extension)).string();
            SCOPED_TRACE(std::string(shell == LoopbackSshd::Shell::Dash ? "dash: " : "bash: ")
                         + PlantedName::Describe(kind) + " at " + name);
            PlantedName planted(kind, name, sshd.dir);
            const YvdOutput run =
                RunYvd(RunArguments(repository.DataSource(), "loop_script", "ScriptExec", sequence, 3), work);
            EXPECT_THAT(run.out, StartsWith("-2\r\nThe file " + name + " on the host cannot be created new: "
                                            + PlantedName::Refusal(kind) + ".\r\n"));
            EXPECT_THAT(run.out, Not(HasSubstr("Host script ran")));
            EXPECT_THAT(run.out, Not(HasSubstr("Planted result")));
            planted.ExpectUntouched();
            ++sequence;
        }
    }
}

// A host work folder that every user may write without the sticky bit ends the run -2 naming the folder, before
// any file of the script is made there or anything runs.
TEST(UnixHostRunRepositoryTest, AHostWorkFolderThatOthersCanWriteFailsTheRun)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_open_folder");
    const std::filesystem::path work = TestOutputFolder("unix-open-folder-");
    std::filesystem::create_directories(work);
    std::filesystem::permissions(work, std::filesystem::perms::all);
    AddUnixHost(repository, sshd, work.string() + "/", sshd.port);
    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "loop_script", "ScriptExec"), work);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out,
                StartsWith("-2\r\nThe folder " + work.string() + " on the host is not safe for the run's files: "
                           + work.string() + " can be written by its group or by others and has no sticky bit.\r\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("Host script ran")));
    for (const char* extension : {".sh", ".aud", ".err"})
        EXPECT_FALSE(std::filesystem::exists(work / (std::string("zmx_1101_1") + extension))) << extension;
}

// A file load whose files lie on the host: the load script waits for nothing, finds the file, loads nothing
// for this target and renames the file; without the file it ends with the wait action's result.
TEST(UnixHostRunRepositoryTest, AFileLoadRunsItsLoadScriptOnTheHost)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_file");
    const std::filesystem::path work = TestOutputFolder("unix-file-");
    const std::string folder = work.string() + "/";
    AddUnixHost(repository, sshd, folder, sshd.port);
    repository.Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
        "(1110, 'load_host_file', 8, 1);"
        "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, lt_connect_key, lt_file_name, "
        "lt_file_path, lt_file_name_rename, lt_file_path_rename, lt_wait_action, lt_file_delimiter) VALUES "
        "(1110, 'load_host_file', 'lhf', 'F', 1100, 'in''coming`touch${IFS}pwned`$(touch${IFS}pwned2).dat', '"
        + Quote(folder) + "', 'done_$YYYYMMDD$.dat', '" + Quote(folder)
        + "', 'E', '|');"
          "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_nulls_flag, lc_src_table, "
          "lc_src_column, lc_order) VALUES (1110, 1, 'c1', 'varchar(10)', 'Y', 'x', 'c1', 1);");

    const YvdOutput missing = RunYvd(RunArguments(repository.DataSource(), "load_host_file", "Load"), work);
    EXPECT_THAT(missing.out, StartsWith("-2\r\nFile " + folder
                                        + "in'coming`touch${IFS}pwned`$(touch${IFS}pwned2).dat was not found"));

    std::ofstream(folder + "in'coming`touch${IFS}pwned`$(touch${IFS}pwned2).dat") << "a|b\n";
    const YvdOutput found = RunYvd(RunArguments(repository.DataSource(), "load_host_file", "Load"), work);
    EXPECT_THAT(found.out, StartsWith("-1\r\nload_host_file: the files were found on the host"));
    EXPECT_THAT(found.out, HasSubstr("renamed to " + folder + "done_"));
    EXPECT_FALSE(std::filesystem::exists(folder + "in'coming`touch${IFS}pwned`$(touch${IFS}pwned2).dat"));
    for (const char* name : {"pwned", "pwned2"})
    {
        EXPECT_FALSE(std::filesystem::exists(folder + name));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(getenv("HOME")) / name));
    }
}

// A work folder that no line sent to the host can hold ends the run before the SSH client starts: nothing of
// it runs on the host.
TEST(UnixHostRunRepositoryTest, AWorkFolderWithALineEndIsRefusedBeforeTheSessionStarts)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_workdir");
    const std::filesystem::path work = TestOutputFolder("unix-workdir-");
    const std::string pwned = (work / "pwned").string();
    AddUnixHost(repository, sshd, work.string() + "/w\ntouch " + pwned + "\n", sshd.port);
    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "loop_script", "ScriptExec"), work);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("-2\r\nThe work folder of connection LoopHost holds a line end or another "
                                    "control character, which a line sent to the host cannot hold; no session is "
                                    "started.\r\n"));
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

// A user or parameter value never adds an option to the SSH client: the command line is split into words
// before its tokens are replaced, and a value that would begin an argument with "-" or bring a control
// character into it is refused before the client starts. Each ProxyCommand would leave a marker here.
TEST(UnixHostRunRepositoryTest, ATokenValueNeverAddsAnOptionToTheSshClient)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_ssh_words");
    const std::filesystem::path work = TestOutputFolder("unix-ssh-words-");
    AddUnixHost(repository, sshd, work.string() + "/", sshd.port);
    std::filesystem::create_directories(work);
    const std::filesystem::path marker = work / "proxied";
    const std::filesystem::path proxy = work / "proxy.sh";
    std::ofstream(proxy) << "#!/bin/sh\ntouch " << marker.string() << "\n";
    std::filesystem::permissions(proxy, std::filesystem::perms::owner_all);
    const std::string option = "-oProxyCommand=" + proxy.string();
    repository.Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES ('login', '"
                       + Quote(option) + " " + sshd.user + "');");
    const std::string ssh = "ssh -F " + sshd.dir + "/ssh_config -p " + std::to_string(sshd.port);
    const std::string refused = "-2\r\nThe SSH command of connection LoopHost is refused: a token's value would make "
                                "its argument ";
    struct Case
    {
        std::string command;
        std::string user;
        std::string expected;
    };
    const Case cases[] = {
        // A login name holds only plain characters (ssh puts it into its commands as %r): a blank is refused.
        {ssh + " -l $USER$ 127.0.0.1", sshd.user + " " + option,
         "-2\r\nThe value of the token $USER$ of connection LoopHost holds a blank, which a shell may read as its own "
         "in the argument $USER$ "},
        {ssh + " -l $USER$ 127.0.0.1", option,
         refused + "$USER$ begin with \"-\", which the client would read as an option; the client is not started."},
        {ssh + " $USER$@127.0.0.1", option + " " + sshd.user, refused + "$USER$@127.0.0.1 begin with \"-\""},
        {ssh + " -l $USER$ 127.0.0.1", sshd.user + "\t" + option, refused + "$USER$ hold a control character"},
        {ssh + " -l $Plogin$ 127.0.0.1", sshd.user, refused + "$Plogin$ begin with \"-\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command + " / " + c.user);
        repository.Execute("UPDATE qv_dbc_connect SET dc_telnet_attributes = 'ssh;SSHPATH~=" + Quote(c.command)
                           + ";', dc_extract_userid = '" + Quote(c.user) + "' WHERE dc_obj_key = 1100;");
        const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "loop_script", "ScriptExec"), work);
        EXPECT_THAT(run.out, StartsWith(c.expected));
        EXPECT_THAT(run.out, Not(HasSubstr("ProxyCommand")));
        EXPECT_FALSE(std::filesystem::exists(marker));
    }
}

// Where a shell reads a token's value (an ssh option whose value is a command or goes into one, the remote
// command that the host's shell parses) it holds only letters, digits and "._-@+=:,/", no value chooses an
// option, and none stands behind a shell: else the run is refused before the client starts. Plain values there
// work as ever. Each command would leave a marker.
TEST(UnixHostRunRepositoryTest, ATokenValueNeverRunsACommandThroughTheSshClient)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_ssh_shell");
    const std::filesystem::path work = TestOutputFolder("unix-ssh-shell-");
    AddUnixHost(repository, sshd, work.string() + "/", sshd.port);
    std::filesystem::create_directories(work);
    const std::string mark = (work / "pwned").string();
    const auto script = [](const std::string& path, const std::string& body) {
        std::ofstream(path) << "#!/bin/bash\n" << body << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    };
    // The proxy reaches the daemon through bash's socket files.
    const std::string proxy = (work / "proxy.sh").string();
    script(proxy, "exec 3<>/dev/tcp/$1/$2\ncat <&3 &\nexec cat >&3");
    script(mark + "3.sh", "touch " + mark + "3");
    script(mark + "4.sh", "touch " + mark + "4");
    // ssh lowercases a host name: that command is a path in lowercase letters.
    const std::string hostMark = "/tmp/yvd-host-mark-" + std::to_string(::getpid());
    script(hostMark + ".sh", "touch " + hostMark);
    repository.Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES "
                       "('proxy_host', '127.0.0.1'), ('qa_ok', 'ok.1'), ('qa_rv', 'x; touch "
                       + Quote(mark) + "2;'), ('proxy_option', 'ProxyCommand=" + Quote(mark) + "3.sh'), "
                       + "('host_name', 'h$(" + hostMark + ".sh)'), ('proxy_script', '" + Quote(mark) + "4.sh');");
    const std::string ssh = "ssh -F " + sshd.dir + "/ssh_config -p " + std::to_string(sshd.port);
    const std::string proxied = " -o \"ProxyCommand=" + proxy + " ";
    const std::string shell = ", which a shell may read as its own in the argument ";
    struct Case
    {
        std::string command;
        std::string user;
        std::string expected;
    };
    const Case cases[] = {
        {ssh + proxied + "$Pproxy_host$ %p\" $USER$@127.0.0.1", sshd.user, "1\r\nScriptExec completed successfully."},
        {ssh + " $USER$@127.0.0.1 true $Pqa_ok$ \"&&\" bash", sshd.user, "1\r\nScriptExec completed successfully."},
        {ssh + proxied + "$USER$ %p\" 127.0.0.1", "u$(touch " + mark + "1)",
         "-2\r\nThe value of the token $USER$ of connection LoopHost holds \"$\"" + shell + "ProxyCommand=" + proxy
             + " $USER$ %p (a value there holds only letters, digits and \"._-@+=:,/\"); the SSH command is not "
               "written.\r\n"},
        {ssh + " $USER$@127.0.0.1 env QA_X=$Pqa_rv$ bash", sshd.user,
         "-2\r\nThe value of the token $Pqa_rv$ of connection LoopHost holds \";\"" + shell + "QA_X=$Pqa_rv$ "},
        {ssh + " -o $Pproxy_option$ $USER$@127.0.0.1", sshd.user,
         "-2\r\nThe SSH command of connection LoopHost is refused: a token's value would choose the option of its "
         "argument $Pproxy_option$; the client is not started.\r\n"},
        {ssh + " -o HostName=$Phost_name$" + proxied + "%h %p\" $USER$@loop", sshd.user,
         "-2\r\nThe value of the token $Phost_name$ of connection LoopHost holds \"$\"" + shell + "HostName="},
        {ssh + " -o \"ProxyCommand=/bin/sh $Pproxy_script$\" $USER$@127.0.0.1", sshd.user,
         "-2\r\nThe SSH command of connection LoopHost is refused: a token's value would be run as a command in its "
         "argument ProxyCommand=/bin/sh $Pproxy_script$, after a shell or a launcher (sh); the client is not "
         "started.\r\n"},
        {ssh + " -o \"ProxyCommand=/bin/[s]h $Pproxy_script$\" $USER$@127.0.0.1", sshd.user,
         "-2\r\nThe SSH command of connection LoopHost is refused: a token's value would be run as a command in its "
         "argument ProxyCommand=/bin/[s]h $Pproxy_script$, after a shell or a launcher (/bin/[s]h); the client is not "
         "started.\r\n"},
        // perl runs a script whose "#!" line names another program with that program.
        {ssh + " -o \"ProxyCommand=/usr/bin/perl $Pproxy_script$\" $USER$@127.0.0.1", sshd.user,
         "-2\r\nThe SSH command of connection LoopHost is refused: a token's value would be run as a command in its "
         "argument ProxyCommand=/usr/bin/perl $Pproxy_script$, after a shell or a launcher (perl); the client is not "
         "started.\r\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command + " / " + c.user);
        repository.Execute("UPDATE qv_dbc_connect SET dc_telnet_attributes = 'ssh;SSHPATH~=" + Quote(c.command)
                           + ";', dc_extract_userid = '" + Quote(c.user) + "' WHERE dc_obj_key = 1100;");
        const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "loop_script", "ScriptExec"), work);
        EXPECT_THAT(run.out, StartsWith(c.expected));
    }
    for (const std::string& touched : {mark + "1", mark + "2", mark + "3", mark + "4", hostMark})
        EXPECT_FALSE(std::filesystem::exists(touched)) << touched;
    std::filesystem::remove(hostMark);
    std::filesystem::remove(hostMark + ".sh");
}

// A native load whose source file is on the host: its bytes arrive in the local data file unchanged.
TEST(UnixHostRunRepositoryTest, ASourceFileOnTheHostIsReadIntoTheDataFile)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_read");
    const std::filesystem::path work = TestOutputFolder("unix-read-");
    const std::string folder = work.string() + "/";
    AddUnixHost(repository, sshd, folder, sshd.port);
    repository.Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
        "(1120, 'load_host_read', 8, 1);"
        "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, lt_connect_key, lt_file_name, "
        "lt_file_path, lt_file_delimiter) VALUES (1120, 'load_host_read', 'lhr', 'N', 1100, 'source.dat', '"
        + Quote(folder)
        + "', '|');"
          "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_nulls_flag, lc_src_table, "
          "lc_src_column, lc_order) VALUES (1120, 1, 'c1', 'varchar(10)', 'Y', 'x', 'c1', 1);");
    std::filesystem::create_directories(work);
    const std::string bytes = std::string("1|a\r\n2|$~~\r\n3|\0x\n", 17) + "4|\xff\xfe\n";
    std::ofstream(folder + "source.dat", std::ios::binary) << bytes;

    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "load_host_read", "Extract"), work);
    EXPECT_THAT(run.out, StartsWith("1\r\nExtract completed successfully.\r\n"));
    EXPECT_THAT(run.out, HasSubstr("Data File created with 4 rows, " + std::to_string(bytes.size()) + " bytes."));
    EXPECT_EQ(ReadWholeFile(work / "zmx_load_host_read_1.dat"), bytes);
}

// Hostile texts of a file load on the host: a line end (or the session's own line-end marker) in a text that
// lands on a comment line is refused with the field and the object named; a token's value is quoted like the
// text it stands in. Nothing of them runs on the host.
TEST(UnixHostRunRepositoryTest, HostileTextsOfAFileLoadNeverRunOnTheHost)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_hostile");
    const std::filesystem::path work = TestOutputFolder("unix-hostile-");
    const std::string folder = work.string() + "/";
    AddUnixHost(repository, sshd, folder, sshd.port);
    const std::string touch = "touch${IFS}" + folder;
    // The name's command runs in the login's home folder.
    std::filesystem::remove(std::filesystem::path(getenv("HOME")) / "pwned3");
    repository.Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES "
                       "('hostile_name', 'x'';"
                       + Quote(touch) + "pwned4;''.dat'), ('line_name', 'in.dat\n" + Quote(touch) + "pwned6');");
    struct Case
    {
        const char* object;
        std::string fileName;
        std::string expected;
    };
    const Case cases[] = {
        {"load_line_end", "in.dat\n" + touch + "pwned1",
         "-2\r\nThe file name of load table load_line_end holds a line end (character 10), which a line of the Unix "
         "load script cannot hold; the Unix load script is not written."},
        {"load_marker", "in.dat{QV_EOL}" + touch + "pwned2",
         "-2\r\nThe file name of load table load_marker holds \"{QV_EOL}\", which the SSH session would send as a "
         "line end; the Unix load script is not written."},
        {"load_name\n"
         "touch${IFS}pwned3",
         "in.dat", "-2\r\nThe name of load table load_name\\x0Atouch${IFS}pwned3 holds a line end (character 10)"},
        {"load_token", "$Phostile_name$", "-2\r\nFile " + folder + "x';" + touch + "pwned4;'.dat was not found"},
        {"load_token_line", "$Pline_name$",
         "-2\r\nThe value of the token $Pline_name$ of load table load_token_line holds a line end (character 10)"},
    };
    int key = 1130;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.object);
        ++key;
        repository.Execute(
            "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES (" + std::to_string(key)
            + ", '" + Quote(c.object)
            + "', 8, 1);"
              "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, lt_connect_key, lt_file_name, "
              "lt_file_path, lt_wait_action, lt_file_delimiter) VALUES ("
            + std::to_string(key) + ", '" + Quote(c.object) + "', 'lh', 'F', 1100, '" + Quote(c.fileName) + "', '"
            + Quote(folder)
            + "', 'E', '|');"
              "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_nulls_flag, lc_src_table, "
              "lc_src_column, lc_order) VALUES ("
            + std::to_string(key) + ", 1, 'c1', 'varchar(10)', 'Y', 'x', 'c1', 1);");
        const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), c.object, "Load"), work);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.out, StartsWith(c.expected));
    }
    // The shell line opens every script on the host.
    const struct
    {
        std::string shell;
        const char* expected;
    } shells[] = {
        {"/bin/sh\n" + touch + "pwned5", "-2\r\nThe script shell of connection LoopHost holds a line end"},
        {"/bin/sh{QV_EOL}" + touch + "pwned7", "-2\r\nThe script shell of connection LoopHost holds \"{QV_EOL}\""},
    };
    for (const auto& s : shells)
    {
        SCOPED_TRACE(s.shell);
        repository.Execute("UPDATE qv_dbc_connect SET dc_attributes = 'ScriptShell~=" + std::to_string(s.shell.size())
                           + ";" + Quote(s.shell) + ";' WHERE dc_obj_key = 1100;");
        const YvdOutput shellRun = RunYvd(RunArguments(repository.DataSource(), "load_token", "Load"), work);
        EXPECT_THAT(shellRun.out, StartsWith(s.expected));
    }
    for (const char* name : {"pwned1", "pwned2", "pwned3", "pwned4", "pwned5", "pwned6", "pwned7"})
    {
        EXPECT_FALSE(std::filesystem::exists(folder + name)) << name;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(getenv("HOME")) / name)) << name;
    }
}

// A file load's paths and names, each without the session's line-end marker, may still put it together where
// the load script writes them side by side: the run is refused naming both fields, and the command after such
// a marker on the script's comment line never runs on the host.
TEST(UnixHostRunRepositoryTest, AFileLoadsPathAndNameNeverPutALineEndMarkerTogether)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_file_parts");
    const std::filesystem::path work = TestOutputFolder("unix-file-parts-");
    const std::string folder = work.string() + "/";
    AddUnixHost(repository, sshd, folder, sshd.port);
    const struct
    {
        const char* object;
        const char* field;
        const char* columns;
        std::string values;
    } cases[] = {
        {"load_parts", "file path and name", "lt_file_path, lt_file_name",
         "'" + Quote(folder) + "x{QV_', 'EOL}touch${IFS}" + Quote(folder) + "pwned1'"},
        {"load_trigger_parts", "trigger file path and name", "lt_file_path, lt_file_name, lt_trig_path, lt_trig_name",
         "'" + Quote(folder) + "', 'in.dat', '" + Quote(folder) + "t{QV_', 'EOL}touch${IFS}" + Quote(folder)
             + "pwned2'"},
        {"load_rename_parts", "renamed file path and name",
         "lt_file_path, lt_file_name, lt_file_path_rename, lt_file_name_rename",
         "'" + Quote(folder) + "', 'in.dat', '" + Quote(folder) + "r{QV_', 'EOL}touch${IFS}" + Quote(folder)
             + "pwned3'"},
    };
    std::filesystem::create_directories(work);
    std::ofstream(folder + "in.dat") << "a|b\n";
    int key = 1170;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.object);
        ++key;
        repository.Execute(
            "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES (" + std::to_string(key)
            + ", '" + c.object
            + "', 8, 1);"
              "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, lt_connect_key, "
              "lt_wait_action, lt_file_delimiter, "
            + c.columns + ") VALUES (" + std::to_string(key) + ", '" + c.object + "', 'lp', 'F', 1100, 'E', '|', "
            + c.values
            + ");"
              "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_nulls_flag, lc_src_table, "
              "lc_src_column, lc_order) VALUES ("
            + std::to_string(key) + ", 1, 'c1', 'varchar(10)', 'Y', 'x', 'c1', 1);");
        const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), c.object, "Load"), work);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.out, StartsWith(std::string("-2\r\nThe ") + c.field + " of load table " + c.object
                                        + " holds \"{QV_EOL}\", which the SSH session would send as a line end; the "
                                          "Unix load script is not written.\r\n"));
    }
    for (const char* name : {"pwned1", "pwned2", "pwned3"})
        EXPECT_FALSE(std::filesystem::exists(folder + name)) << name;
}

// A token's value that holds a line end would add a line to the script: the run ends -2 naming the token
// before the script is written, on the host and on a local connection alike.
TEST(UnixHostRunRepositoryTest, ATokenValueWithALineEndNeverAddsAScriptLine)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_tokens");
    const std::filesystem::path work = TestOutputFolder("unix-tokens-");
    const std::string folder = work.string() + "/";
    AddUnixHost(repository, sshd, folder, sshd.port);
    const std::string touch = "touch " + folder;
    // The objects' names are short: their commands run in the login's home folder.
    const std::string pid = std::to_string(::getpid());
    const std::string mark = "touch yvd-token-mark-" + pid;
    const std::string eolMark = "touch yvd-eol-mark-" + pid;
    const std::filesystem::path home(getenv("HOME"));
    const std::string eolTable = "host_eol{QV_EOL}" + eolMark;
    repository.Execute(
        "INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES ('mode', 'tok\n" + touch
        + "pwned1'), ('eolmode', 'n{QV_EOL}" + touch
        + "pwned2');"
          "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_work_dir) VALUES "
          "(1150, 'WinHost', 'W', 'ODBC', '"
        + Quote(folder)
        + "');"
          "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
          "(1151, 'host_mode', 3, NULL), (1152, 'host_table\n"
        + mark + "', 3, NULL), (1153, 'local_table\nx', 3, NULL), (1154, 'host_eolmode', 3, NULL), (1155, '" + eolTable
        + "', 3, NULL);"
          "INSERT INTO qv_scr_header (sh_obj_key, sh_name, sh_type, sh_connect_key) VALUES "
          "(1151, 'host_mode', 'U', 1100), (1152, 'host_table', 'U', 1100), (1153, 'local_table', 'W', 1150), "
          "(1154, 'host_eolmode', 'U', 1100), (1155, 'host_eol', 'U', 1100);"
          "INSERT INTO qv_scr_line (sl_obj_key, sl_line_no, sl_line) VALUES "
          "(1151, 1, 'MODE=$Pmode$'), (1151, 2, 'echo \"1\"'), (1152, 1, 'echo \"1\"'), (1152, 2, 'echo $TABLE$'), "
          "(1153, 1, 'echo $TABLE$'), (1154, 1, 'MODE=$Peolmode$'), (1154, 2, 'echo \"1\"'), "
          "(1155, 1, 'echo \"1\"'), (1155, 2, 'echo $TABLE$');");
    const std::string tail = "; the script is not written.\r\n";
    const std::string lineEnd = " holds a line end (character 10), which a line of the script cannot hold" + tail;
    // The host session sends its marker as a line end.
    const std::string marker = " holds \"{QV_EOL}\", which ends a line of the script" + tail;
    const std::pair<std::string, std::string> cases[] = {
        {"host_mode", "The value of the token $Pmode$ of object host_mode" + lineEnd},
        {"host_table\n" + mark, "The value of the token $TABLE$ of object host_table\\x0A" + mark + lineEnd},
        {"local_table\nx", "The value of the token $TABLE$ of object local_table\\x0Ax" + lineEnd},
        {"host_eolmode", "The value of the token $Peolmode$ of object host_eolmode" + marker},
        {eolTable, "The value of the token $TABLE$ of object " + eolTable + marker},
    };
    for (const auto& [object, message] : cases)
    {
        SCOPED_TRACE(object);
        const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), object, "ScriptExec"), work);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.out, StartsWith("-2\r\n" + message));
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "pwned1"));
    EXPECT_FALSE(std::filesystem::exists(folder + "pwned2"));
    for (const std::string& touched : {mark, eolMark})
    {
        const std::filesystem::path homeMark = home / touched.substr(6);
        EXPECT_FALSE(std::filesystem::exists(homeMark)) << homeMark;
        std::filesystem::remove(homeMark);
    }
}

// Values that each hold no line-end marker may still put one together, with each other or with the line's
// written text: such a line is refused naming its tokens, and the commented-out commands never run. A value
// holding part of a marker is as harmless as any other text.
TEST(UnixHostRunRepositoryTest, TokenValuesNeverPutALineEndMarkerTogether)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_eol_parts");
    const std::filesystem::path work = TestOutputFolder("unix-eol-parts-");
    const std::string folder = work.string() + "/";
    AddUnixHost(repository, sshd, folder, sshd.port);
    const std::string touch = "touch " + folder;
    repository.Execute(
        "INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES ('eol_open', 'n{QV_'), "
        "('eol_rest', 'EOL}"
        + touch + "pwned1'), ('eol_end', 'EOL}" + touch + "pwned2'), ('eol_close', 'x{QV_EOL');"
        + "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
          "(1161, 'eol_two', 3, NULL), (1162, 'eol_written', 3, NULL), (1163, 'eol_closed', 3, NULL), "
          "(1164, 'eol_half', 3, NULL);"
          "INSERT INTO qv_scr_header (sh_obj_key, sh_name, sh_type, sh_connect_key) VALUES "
          "(1161, 'eol_two', 'U', 1100), (1162, 'eol_written', 'U', 1100), (1163, 'eol_closed', 'U', 1100), "
          "(1164, 'eol_half', 'U', 1100);"
          "INSERT INTO qv_scr_line (sl_obj_key, sl_line_no, sl_line) VALUES "
          "(1161, 1, 'echo \"1\"'), (1161, 2, '# $Peol_open$$Peol_rest$'), "
          "(1162, 1, 'echo \"1\"'), (1162, 2, '# {QV_$Peol_end$'), "
          "(1163, 1, 'echo \"1\"'), (1163, 2, '# $Peol_close$}"
        + touch
        + "pwned3'), "
          "(1164, 1, 'echo \"1\"'), (1164, 2, 'echo \"half $Peol_open$ $TABLE$ EOL}\"');");
    const std::string tail = " make the line hold \"{QV_EOL}\", which ends a line of the script; the script is not "
                             "written.\r\n";
    const struct
    {
        const char* object;
        std::string start;
        std::string output;
    } cases[] = {
        {"eol_two", "-2\r\nThe tokens $Peol_open$, $Peol_rest$ in line 2 of object eol_two" + tail, ""},
        {"eol_written", "-2\r\nThe token $Peol_end$ in line 2 of object eol_written makes the line hold", ""},
        {"eol_closed", "-2\r\nThe token $Peol_close$ in line 2 of object eol_closed makes the line hold", ""},
        {"eol_half", "1\r\nScriptExec completed successfully.\r\n", "\nhalf n{QV_ eol_half EOL}\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.object);
        const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), c.object, "ScriptExec"), work);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.out, StartsWith(c.start));
        EXPECT_THAT(run.out, HasSubstr(c.output));
    }
    for (const char* name : {"pwned1", "pwned2", "pwned3"})
        EXPECT_FALSE(std::filesystem::exists(folder + name)) << name;
}

// A scheduler stops a run while its host script runs: the result says why, the SSH client ends with the run,
// its password helper goes, and the script's processes on the host end too.
TEST(UnixHostRunRepositoryTest, AStoppedRunEndsItsClientAndRemovesThePasswordHelper)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_stop");
    const std::filesystem::path work = TestOutputFolder("unix-stop-");
    AddUnixHost(repository, sshd, work.string() + "/", sshd.port);
    AddHangingScript(repository, work);
    // The client inherits the run's temporary folder: it marks the processes of the run.
    const std::filesystem::path temporary = work / "tmp";
    const std::string runMark = "TMPDIR=" + temporary.string();

    const pid_t yvd = StartHangingScript(repository, work, temporary);
    ASSERT_NE(yvd, 0);
    EXPECT_EQ(AskPassFiles(temporary).size(), 1u);
    ::kill(yvd, SIGTERM);
    const YvdOutput run = FinishYvd(yvd, work, ConditionWaitLimit());

    EXPECT_TRUE(run.exited && run.exitCode == 0);
    EXPECT_THAT(run.out, StartsWith("-2\r\nThe run was stopped: the process received SIGTERM.\r\n")) << run.out;
    EXPECT_THAT(AskPassFiles(temporary), IsEmpty());
    WaitUntil([&] { return ProcessesWithEnvironment(runMark).empty(); });
    EXPECT_THAT(ProcessesWithEnvironment(runMark), IsEmpty());
    const pid_t script = std::atoi(ReadWholeFile(work / "started").c_str());
    WaitUntil([&] { return ProcessesOfGroup(script).empty(); });
    EXPECT_THAT(ProcessesOfGroup(script), IsEmpty());
    KillProcessesWithEnvironment(runMark);
    EndHangingScript(work);
}

// A run killed with SIGKILL can remove nothing: the start of the next run, whatever it does, removes the
// password helper it left and the helper server's shared-memory names of ended processes, also at 64 bits
// where no helper server starts. What belongs to a running process stays.
TEST(UnixHostRunRepositoryTest, TheNextRunRemovesWhatAKilledRunLeft)
{
    RequireTestServers();
    LoopbackSshd sshd;
    TestRepository repository("run_unix_killed");
    const std::filesystem::path work = TestOutputFolder("unix-killed-");
    AddUnixHost(repository, sshd, work.string() + "/", sshd.port);
    AddHangingScript(repository, work);
    const std::filesystem::path temporary = work / "tmp";

    const pid_t yvd = StartHangingScript(repository, work, temporary);
    ASSERT_NE(yvd, 0);
    ::kill(yvd, SIGKILL);
    FinishYvd(yvd, work, std::chrono::seconds(60));
    const std::vector<std::string> left = AskPassFiles(temporary);
    ASSERT_EQ(left.size(), 1u);
    // Named as the killed run's helper server would have named its channels, and as a running one would.
    const std::string deadChannel = "/ThreadManagementChannel_" + std::to_string(yvd) + "_1_Mapping";
    const std::string liveChannel = "/QvOdbcShmThreadEvent_" + std::to_string(::getpid()) + "_1_1_Mapping";
    for (const std::string& name : {deadChannel, liveChannel})
        ::close(::shm_open(name.c_str(), O_CREAT | O_RDWR, 0600));
    const std::string liveHelper = "yvd-askpass-" + std::to_string(::getpid()) + "-01234567890123456789";
    std::ofstream(temporary / liveHelper) << "#!/bin/sh\n";

    const YvdOutput next = SpawnYvd(YvdArgv(RunArguments(repository.DataSource(), "no_such_object", "ScriptExec")),
                                    TestEnvironment({"TMPDIR=" + temporary.string()}), work, ConditionWaitLimit());
    EXPECT_THAT(next.out, StartsWith("-2\r\n"));
    EXPECT_EQ(AskPassFiles(temporary), std::vector<std::string>{liveHelper});
    EXPECT_FALSE(std::filesystem::exists("/dev/shm" + deadChannel));
    EXPECT_TRUE(std::filesystem::exists("/dev/shm" + liveChannel));
    ::shm_unlink(deadChannel.c_str());
    ::shm_unlink(liveChannel.c_str());
    EndHangingScript(work);
}

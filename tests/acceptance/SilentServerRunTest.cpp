// Black-box runs of yvd against a server that takes the TCP connection and never answers: the connect
// ends within the login time-out, and the password given on the command line is not in the process list
// while the run waits.
#include "YvdProcess.h"

#include "platform/Environment.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
// A listener on 127.0.0.1 that never answers: the system completes the TCP handshake for it, so a client
// connects and then waits for an answer that never comes.
class SilentListener
{
public:
    SilentListener()
    {
        listeningSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listeningSocket < 0 || ::bind(listeningSocket, reinterpret_cast<sockaddr*>(&address), length) != 0
            || ::listen(listeningSocket, 16) != 0
            || ::getsockname(listeningSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        port = ntohs(address.sin_port);
    }
    ~SilentListener()
    {
        for (const int client : clients)
            ::close(client);
        ::close(listeningSocket);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Port() const { return port; }

    // Waits up to the limit for a client to connect and keeps its connection open, unanswered; false when
    // none came. Connections of earlier clients are taken first, so only a new one counts.
    bool WaitForNewClient(std::chrono::milliseconds limit)
    {
        while (Take(std::chrono::milliseconds(0)))
        {
        }
        return Take(limit);
    }

private:
    bool Take(std::chrono::milliseconds limit)
    {
        pollfd waiting = {listeningSocket, POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(limit.count())) != 1)
            return false;
        const int client = ::accept4(listeningSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return false;
        clients.push_back(client);
        return true;
    }

    int listeningSocket = -1;
    int port = 0;
    std::vector<int> clients;
};

class SilentServerRunRepositoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RequireTestServers();
        folder = TestOutputFolder("silent-");
        std::filesystem::create_directories(folder);
        UseDataSources();
    }

    // A user data-source file with yvd_silent, whose server is the silent listener, and the fixture
    // repository's data source when one is named; the test servers' ones stay reachable as system ones.
    void UseDataSources(const std::string& repository = "")
    {
        std::ofstream ini(folder / "odbc.ini");
        ini << "[yvd_silent]\nDriver=PostgreSQL Unicode\nServername=127.0.0.1\nPort=" << listener.Port()
            << "\nDatabase=yvdrepo\n";
        if (!repository.empty())
            ini << "[" << repository
                << "]\nDriver=PostgreSQL Unicode\nServername=127.0.0.1\nPort=" << std::getenv("YVD_TEST_PGPORT")
                << "\nDatabase=" << repository << "\n";
        ini.close();
        Quorvelant::Platform::SetEnv("ODBCINI", (folder / "odbc.ini").string());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The run with a login time-out of two seconds; the seconds it took go to elapsed.
    YvdOutput Run(const std::vector<std::string>& arguments, double& elapsed)
    {
        std::vector<std::string> argv = {YvdProgram};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<std::string> environment = {"YVD_LOGIN_TIMEOUT=2"};
        for (char** entry = environ; *entry; ++entry)
            environment.emplace_back(*entry);
        const auto start = std::chrono::steady_clock::now();
        YvdOutput output = SpawnYvd(argv, environment, folder, std::chrono::seconds(60));
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return output;
    }

    SilentListener listener;
    std::filesystem::path folder;
};
} // namespace

TEST_F(SilentServerRunRepositoryTest, ARepositoryThatNeverAnswersEndsTheRunWithinTheLoginTimeOut)
{
    // In process and through the helper, which replays the time-out at its own connect.
    for (const char* architecture : {"64", "32"})
    {
        SCOPED_TRACE(architecture);
        std::vector<std::string> arguments = RunArguments("yvd_silent", "load_customer", "Extract");
        arguments[3] = architecture;
        double elapsed = 0;
        const YvdOutput run = Run(arguments, elapsed);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.out, StartsWith("-2\r\nODBC Connection Error. "));
        EXPECT_THAT(run.out, HasSubstr("Connecting to yvd_silent as user postgres\r\nODBC Connection Error. "));
        EXPECT_THAT(run.out, Not(HasSubstr("Connected (1)")));
        EXPECT_GE(elapsed, 1.5);
        EXPECT_LT(elapsed, 20.0);
    }
}

TEST_F(SilentServerRunRepositoryTest, ASourceThatNeverAnswersEndsTheRunWithinTheLoginTimeOut)
{
    TestRepository repository("run_silent_source");
    repository.Execute(
        "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_odbc_source, dc_extract_userid, "
        "dc_work_dir, dc_attributes, dc_db_type_ind) VALUES (1000, 'SilentSource', 'O', 'ODBC', 'yvd_silent', "
        "'postgres', '"
        + folder.string()
        + "/', 'OdbcDsnArch~=2;64;', 1);"
          "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (1000, 'lt_silent', 8);"
          "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_type, lt_source_table, lt_from_table, "
          "lt_source_columns, lt_connect_key, lt_script_key, lt_procedure_key, lt_transform_ind) VALUES "
          "(1000, 'lt_silent', 'N', 'rows', 'rows', 'id', 1000, 0, 0, 'N');");
    UseDataSources(repository.DataSource());
    double elapsed = 0;
    const YvdOutput run = Run(RunArguments(repository.DataSource(), "lt_silent", "Extract"), elapsed);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("-2\r\n"));
    EXPECT_THAT(run.out, HasSubstr("Connecting to yvd_silent as user postgres\r\nODBC Connection Error. "));
    EXPECT_LT(elapsed, 20.0);
}

TEST_F(SilentServerRunRepositoryTest, TheProcessListDoesNotShowThePasswordDuringTheRun)
{
    const std::vector<std::vector<std::string>> lines = {
        RunArguments("yvd_silent", "load_customer", "Extract"),
        {"--meta-dsn",
         "yvd_silent",
         "--meta-dsn-arch",
         "64",
         "--meta-pass=Pw-s3cret",
         "--meta-user-name",
         "postgres",
         "--meta-schema",
         "yvdmeta.",
         "--obj-type",
         "8",
         "--obj-key",
         "0",
         "--obj-name",
         "x",
         "--action",
         "Extract",
         "--sequence",
         "1",
         "--event-level",
         "9"},
        {"yvd_silent", "postgres", "Pw-s3cret", "yvdmeta.", "8", "0", "x", "Extract", "1", "9", "0", "0", "", "64"},
    };
    for (const auto& arguments : lines)
    {
        SCOPED_TRACE(arguments[2]);
        std::vector<std::string> argv = {YvdProgram};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<std::string> environment = {"YVD_LOGIN_TIMEOUT=3"};
        for (char** entry = environ; *entry; ++entry)
            environment.emplace_back(*entry);
        // Read while the run waits for the silent server, as another local user would.
        std::string cmdline;
        // Once the run connects to the silent server it is well past reading its command line. Only this
        // test's own child counts: other tests may be starting yvd at the same moment.
        std::thread reader([&] {
            if (!listener.WaitForNewClient(std::chrono::seconds(30)))
                return;
            for (const auto& entry : std::filesystem::directory_iterator("/proc"))
            {
                std::ifstream stat(entry.path() / "stat");
                std::string pid, name, state;
                pid_t parent = 0;
                if (!(stat >> pid >> name >> state >> parent) || parent != ::getpid())
                    continue;
                const std::string text = ReadWholeFile(entry.path() / "cmdline");
                if (text.find(YvdProgram) == 0 && text.find("yvd_silent") != std::string::npos)
                    cmdline += text + "\n";
            }
        });
        const YvdOutput run = SpawnYvd(argv, environment, folder, std::chrono::seconds(60));
        reader.join();
        EXPECT_THAT(run.out, StartsWith("-2\r\nODBC Connection Error. "));
        EXPECT_THAT(cmdline, HasSubstr("yvd_silent"));
        EXPECT_THAT(cmdline, Not(HasSubstr("s3cret")));
    }
}

// The program as a person uses it: started without arguments in a tmux pane (its own server socket, a
// fixed window size), keys sent with send-keys, the screen read with capture-pane.
#include "platform/Environment.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <thread>

using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// One tmux server on a socket of its own, killed when the object goes, whichever way the test ends.
class TmuxPane
{
public:
    // Starts the server with one detached 120 by 40 session running the shell command.
    explicit TmuxPane(const std::string& command)
        : socketName("yvdtui" + std::to_string(getpid()) + "_" + std::to_string(++count))
    {
        Run({"-f", "/dev/null", "new-session", "-d", "-x", "120", "-y", "40", command});
    }
    ~TmuxPane()
    {
        try
        {
            Run({"kill-server"});
        }
        catch (const std::exception&)
        {
            // Already gone.
        }
    }
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    // Keys by tmux name ("Tab", "F4", "BSpace") or, with literal, as text.
    void Keys(std::initializer_list<std::string> keys) const
    {
        for (const std::string& key : keys)
            Run({"send-keys", "-t", "0", key});
    }
    void Text(const std::string& text) const { Run({"send-keys", "-t", "0", "-l", text}); }
    std::string Screen() const { return Run({"capture-pane", "-p", "-t", "0"}); }
    std::string Format(const std::string& format) const { return Run({"display-message", "-p", "-t", "0", format}); }

    // Polls the screen until it shows the text; fails with the screen as it was at the deadline.
    std::string WaitFor(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(60)) const
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::string screen;
        while (std::chrono::steady_clock::now() < deadline)
        {
            screen = Screen();
            if (screen.find(text) != std::string::npos)
                return screen;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ADD_FAILURE() << "the pane never showed \"" << text << "\"; it shows:\n" << screen;
        return screen;
    }

private:
    std::string Run(std::initializer_list<std::string> arguments) const
    {
        // tmux wants a terminal type of its own client even when nothing attaches.
        std::string command = "TERM=xterm-256color tmux -L " + socketName;
        for (const std::string& argument : arguments)
            command += " " + Quote(argument);
        command += " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            throw std::runtime_error("cannot run tmux");
        std::string output;
        std::array<char, 4096> buffer;
        size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            output.append(buffer.data(), got);
        if (pclose(pipe) != 0)
            throw std::runtime_error("tmux " + *arguments.begin() + " failed: " + output);
        return output;
    }

    inline static int count = 0;
    std::string socketName;
};

// The pane's shell command: yvd with the test's data sources, then its exit code, then the pane stays.
std::string YvdCommand(const std::string& arguments = "")
{
    std::string command = "env";
    for (const char* name : {"ODBCINI", "ODBCSYSINI", "XDG_CONFIG_HOME", "TMPDIR"})
        if (const std::optional<std::string> value = Quorvelant::Platform::GetEnv(name))
            command += std::string(" ") + name + "=" + Quote(*value);
    return command + " " + Quote(YVD_BINARY_DIR "/bin/yvd") + arguments + "; echo yvd-ended $?; sleep 600";
}

std::string TrimmedLines(const std::string& screen)
{
    std::string text;
    size_t start = 0;
    while (start < screen.size())
    {
        size_t end = screen.find('\n', start);
        if (end == std::string::npos)
            end = screen.size();
        std::string line = screen.substr(start, end - start);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        if (!line.empty())
            text += line + "\n";
        start = end + 1;
    }
    return text;
}
} // namespace

TEST(TerminalRunRepositoryTest, APersonChoosesADataSourceRunsAnExtractAndReadsItsLog)
{
    TestRepository repository("terminal_run");
    const std::filesystem::path work =
        std::filesystem::path(std::getenv("YVD_TEST_DIR")) / ("terminal_run_" + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    // The demo load table reads its customers from the repository's own database.
    repository.Execute("CREATE TABLE public.customer (customer_id integer PRIMARY KEY, name varchar(64), "
                       "city varchar(64));"
                       "INSERT INTO public.customer VALUES (1, 'Ann', 'Bern'), (2, 'Bob', NULL);"
                       "UPDATE qv_dbc_connect SET dc_odbc_source = '"
                       + repository.DataSource() + "', dc_work_dir = '" + work.string()
                       + "/', dc_attributes = 'OdbcDsnArch~=2;64;' WHERE dc_obj_key = 2;");
    const std::string password = "tui-s3cret";

    {
        TmuxPane pane(YvdCommand());
        pane.WaitFor("ZxmYvd Interactive (DEBUG) mode");
        // Extract, then the data source: typed ahead, confirmed in the picker's popup.
        pane.Keys({"Left", "Tab", "Tab"});
        pane.Text(repository.DataSource());
        pane.Keys({"F4"});
        const std::string popup = pane.WaitFor("64-bit DSN");
        EXPECT_THAT(popup, HasSubstr("PostgreSQL Unicode"));
        pane.Keys({"Enter", "Tab"});
        pane.Text("postgres");
        pane.Keys({"Tab"});
        pane.Text(password);
        pane.Keys({"Tab", "BSpace", "BSpace", "BSpace", "BSpace"});
        pane.Text("yvdmeta.");
        pane.Keys({"Tab", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace"});
        pane.Text("load_customer");
        const std::string form = pane.WaitFor("load_customer");
        EXPECT_THAT(form, HasSubstr(repository.DataSource() + " (64-bit)"));
        EXPECT_THAT(form, HasSubstr("< Extract >"));
        EXPECT_THAT(form, Not(HasSubstr(password)));
        pane.Keys({"Enter"});

        const std::string results = pane.WaitFor("Extract completed successfully.");
        EXPECT_THAT(results, HasSubstr("Results"));
        EXPECT_THAT(results, HasSubstr("Starting ConnectODBCDW"));
        EXPECT_THAT(results, HasSubstr("Data File created with 2 rows."));
        EXPECT_THAT(results, Not(HasSubstr(password)));
        EXPECT_TRUE(std::filesystem::exists(work / "zmx_load_customer_0.dat"));

        // Exit: the terminal is itself again and shows the result protocol on standard output.
        pane.Keys({"F10"});
        const std::string after = pane.WaitFor("yvd-ended 0");
        EXPECT_THAT(after, HasSubstr("1\nExtract completed successfully.\nCaught an unhandled exception"));
        EXPECT_THAT(after, HasSubstr("\nStarting ConnectODBCDW\n"));
        EXPECT_THAT(after, Not(HasSubstr("Results")));
        EXPECT_THAT(after, Not(HasSubstr(password)));
        EXPECT_EQ(pane.Format("#{alternate_on} #{cursor_flag} #{keypad_cursor_flag}"), "0 1 0\n");
    }
    std::filesystem::remove_all(work);
}

TEST(TerminalRunRepositoryTest, EscapeCancelsWithNothingOnStandardOutputAndTheTerminalRestored)
{
    // Without arguments, and with arguments that do not parse: the dialog shows once, Esc ends the process.
    for (const std::string arguments : {"", " --colour blue"})
    {
        SCOPED_TRACE(arguments);
        TmuxPane pane(YvdCommand(arguments));
        pane.WaitFor("ZxmYvd Interactive (DEBUG) mode");
        pane.Keys({"Escape"});
        const std::string after = pane.WaitFor("yvd-ended 0");
        EXPECT_EQ(TrimmedLines(after), "yvd-ended 0\n");
        EXPECT_EQ(pane.Format("#{alternate_on} #{cursor_flag} #{keypad_cursor_flag}"), "0 1 0\n");
    }
}

/*
 * Tests the application shell in process rather than as a child. A CyvdApp is built from an
 * argument vector; InitInstance parses it and, for a complete command line, runs the action and
 * prints the result on standard output. Run then ends the loop and closes the frame. The fixture
 * points XDG_CONFIG_HOME at a fresh temporary folder for each test and restores it afterwards, so
 * the settings folder the app creates lands there. Further tests cover branding from the version
 * block, the fatal bridge error, the wiping of passwords in the arguments, the frame's status
 * history and the child view's result list.
 */
#include "app/CChildView.h"
#include "app/CMainFrame.h"
#include "app/CyvdApp.h"

#include "OdbcClientLib/QvOdbcDispatcher.h"
#include "platform/Environment.h"
#include "platform/KnownFolders.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace Quorvelant;

namespace
{
// Named options with the action "unload", which is not among the accepted ones, so InitInstance
// fails the run with -2 before any repository work. A password is included so the tests can check
// that it is masked.
const std::vector<std::string> UnloadRun = {"/opt/yvd/bin/yvd",
                                            "--meta-dsn",
                                            "RepoDsn",
                                            "--meta-user-name",
                                            "dss",
                                            "--meta-password",
                                            "s3cret",
                                            "--meta-schema",
                                            "dbo.",
                                            "--obj-type",
                                            "4",
                                            "--obj-key",
                                            "17",
                                            "--obj-name",
                                            "load_customer",
                                            "--action",
                                            "unload",
                                            "--sequence",
                                            "42",
                                            "--event-level",
                                            "3"};

// Keeps the settings folder of the run out of the user's real configuration.
class AppShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Remembers the caller's value, or its absence, so TearDown can put it back exactly.
        savedConfig = Platform::GetEnv("XDG_CONFIG_HOME");
        // A random number suffix keeps repeated runs of the same test from sharing a config
        // folder.
        config = fs::temp_directory_path()
                 / ("yvd-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-"
                    + std::to_string(std::random_device()()));
        fs::remove_all(config);
        Platform::SetEnv("XDG_CONFIG_HOME", config.string());
    }

    // Restores the variable, or unsets it if it was unset before, so later tests see the process's
    // original environment.
    void TearDown() override
    {
        if (savedConfig)
            Platform::SetEnv("XDG_CONFIG_HOME", *savedConfig);
        else
            Platform::UnsetEnv("XDG_CONFIG_HOME");
        fs::remove_all(config);
    }

    fs::path config;
    // Empty when XDG_CONFIG_HOME was not set at SetUp.
    std::optional<std::string> savedConfig;
};
} // namespace

// A full command line keeps the frame hidden, prints the result and asks the frame to close. Run
// then returns 0 and the main window is gone.
TEST_F(AppShellTest, ACommandLineRunStaysHiddenReportsAndClosesTheFrame)
{
    CyvdApp app(UnloadRun);
    ::testing::internal::CaptureStdout();
    // The whole command-line run happens inside InitInstance, which is why the capture brackets
    // only this call.
    ASSERT_TRUE(app.InitInstance());
    const std::string out = ::testing::internal::GetCapturedStdout();

    CMainFrame* frame = app.GetMainWnd();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->IsVisible());
    EXPECT_TRUE(frame->IsCloseRequested());
    EXPECT_THAT(out, StartsWith("-2\r\nAction parameter must be Load, Extract, Process, ScriptExec or Export."));
    EXPECT_THAT(out, Not(HasSubstr("s3cret")));

    // The branding fields come from the module's own version block, since no block is passed to
    // the constructor.
    EXPECT_EQ(frame->companyName, "Quorvelant, Inc.");
    EXPECT_EQ(frame->productName, "Quorvelant ZUL");
    EXPECT_EQ(frame->companyWord, "Quorvelant");
    EXPECT_EQ(app.GetRegistryKey(), "Quorvelant\\Yvd");
    // The settings folder is the overridden XDG config home followed by the branding word and
    // "Yvd". It has been created on disk by now.
    EXPECT_EQ(app.GetSettingsFolder(), (config / "Quorvelant/Yvd").string());
    EXPECT_TRUE(fs::is_directory(config / "Quorvelant/Yvd"));
    // The work folder lies under the common application data folder, named by the branding word
    // and "Work".
    EXPECT_EQ(frame->workFolder, Platform::AppendPath(Platform::GetCommonAppDataFolder().value(), "Quorvelant/Work"));
    EXPECT_TRUE(fs::is_directory(frame->workFolder.str()));
    // The caption holds four dotted version numbers, then a build stamp of two six-digit groups.
    EXPECT_THAT(frame->captionText.str(), testing::MatchesRegex("ZmxYvd Version [0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+ "
                                                                "\\(build [0-9]{6}-[0-9]{6}\\)"));
    // moduleFolder is modulePath cut just after its last '/', keeping the slash. For example,
    // "/opt/yvd/bin/yvd" gives "/opt/yvd/bin/".
    EXPECT_EQ(frame->moduleFolder, CString(frame->modulePath).Left(frame->modulePath.ReverseFind('/') + 1));

    // After Run the app no longer has a main window, because the close request from InitInstance
    // has been carried out.
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.GetMainWnd(), nullptr);
}

// Each line fails to parse: InitInstance still succeeds, prints nothing on standard output, writes
// the dialog note on standard error and does not request a close.
TEST_F(AppShellTest, LinesThatDoNotParseEndTheProcessWithoutAResult)
{
    // Only the program path shows the frame; anything after it, even blanks, keeps it hidden.
    struct Case
    {
        std::vector<std::string> arguments;
        bool visible;
    };
    // "--colour blue" stands for any unknown option. The blank argument shows that even whitespace
    // after the path counts as "something given".
    const Case cases[] = {
        {{"/opt/yvd/bin/yvd"}, true},
        {{"/opt/yvd/bin/yvd", "   "}, false},
        {{"/opt/yvd/bin/yvd", "--colour", "blue"}, false},
    };
    for (const Case& c : cases)
    {
        // The argument count labels the case in failure output.
        SCOPED_TRACE(c.arguments.size());
        CyvdApp app(c.arguments);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("interactive options dialog"));
        EXPECT_EQ(app.GetMainWnd()->IsVisible(), c.visible);
        EXPECT_FALSE(app.GetMainWnd()->IsCloseRequested());
        EXPECT_EQ(app.Run(), 0);
    }
}

using AppShellRepositoryTest = AppShellTest;

// With a real repository, the status texts the frame keeps record the SQL that the run's target
// connection cache sent, even though the run fails.
TEST_F(AppShellRepositoryTest, TheRunsTargetConnectionCacheReportsToTheFrame)
{
    TestRepository repository("app_frame_view");
    // Without a target of its own the load table's default database is asked of the repository's data
    // source through the cache, and that question fails there; without a source connection the run then
    // ends before any extract.
    repository.Execute("UPDATE qv_obj_object SET oo_target_key = NULL WHERE oo_obj_key = 100;"
                       "UPDATE qv_load_tab SET lt_connect_key = 0 WHERE lt_obj_key = 100;"
                       "ALTER TABLE dbc.users RENAME TO users_gone;");
    CyvdApp app({"/opt/yvd/bin/yvd",
                 "--meta-dsn",
                 repository.DataSource(),
                 "--meta-dsn-arch",
                 "64",
                 "--meta-user-name",
                 TestRepository::User(),
                 "--meta-password",
                 "unused",
                 "--meta-schema",
                 TestRepository::SchemaPrefix(),
                 "--obj-type",
                 "8",
                 "--obj-key",
                 "0",
                 "--obj-name",
                 "load_customer",
                 "--action",
                 "Extract",
                 "--sequence",
                 "1",
                 "--event-level",
                 "3"});
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(app.InitInstance());
    EXPECT_THAT(::testing::internal::GetCapturedStdout(), StartsWith("-2\r\nNo Source connection defined. "));
    // Slot 0 is the newest status text, here the failed query against DBC.Users.
    EXPECT_THAT(app.GetMainWnd()->GetLastStatusTexts()[0].str(), HasSubstr("FROM DBC.Users where UserName"));
}

// A version block with a product name but no company string makes WinMain return 0 before any run.
// Nothing goes to standard output and one fixed line goes to standard error.
TEST_F(AppShellTest, AVersionBlockWithoutCompanyEndsStartUpBeforeAnyRun)
{
    Platform::VersionBlock block;
    // The string below is stored under the same translation pair that the block declares.
    block.translations = std::vector<Platform::VersionTranslation>{{0x0409, 0x04B0}};
    block.SetString({0x0409, 0x04B0}, "ProductName", "Quorvelant ZUL");

    CyvdApp app(UnloadRun, &block);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app.WinMain(), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "YVD - Failed to determine Program details.\n");
}

// Starting from the module's real version block and adding a PrivateBuild value switches the
// branding word. The registry key and the work folder follow it.
TEST_F(AppShellTest, PrivateBuildSelectsTheBranding)
{
    Platform::VersionBlock block = Platform::GetModuleVersionBlock();
    block.SetString({0x0409, 0x04B0}, "PrivateBuild", "hrn");

    CyvdApp app(UnloadRun, &block);
    ::testing::internal::CaptureStdout();
    // Standard output is captured only so the run's report stays off the console; its text is not
    // checked.
    ASSERT_TRUE(app.InitInstance());
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(app.GetMainWnd()->companyWord, "Marlowind");
    EXPECT_EQ(app.GetRegistryKey(), "Marlowind\\Yvd");
    EXPECT_EQ(app.GetMainWnd()->workFolder,
              Platform::AppendPath(Platform::GetCommonAppDataFolder().value(), "Marlowind/Work"));
}

// The "threadsafe" death-test style re-executes the test binary for the death statement instead of
// forking the current process as it stands.
TEST_F(AppShellTest, AFatalBridgeErrorIsShownOnStandardErrorThenAborts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CyvdApp app({"/opt/yvd/bin/yvd"});
    ::testing::internal::CaptureStderr();
    // The bare program path makes InitInstance print the dialog note on standard error; that note
    // is captured and thrown away.
    ASSERT_TRUE(app.InitInstance());
    ::testing::internal::GetCapturedStderr();
    // The handler shows the text, then the bridge writes it once more as its own trace.
    EXPECT_DEATH(QvOdbcDispatcher::Instance().RaiseFatalError(std::make_exception_ptr(std::runtime_error("boom"))),
                 "An internal error has occurred and this application will exit\\.\n\nboom\n"
                 "(.|\n)*An internal error has occurred and this application will exit\\.\n\nboom");
}

// The program's first step: the copy that the run reads keeps the password; the arguments' own memory, one
// block as the system lays it out for /proc/<pid>/cmdline, no longer holds it.
TEST(CyvdApp, TheFirstStepCopiesTheArgumentsThenWipesTheirPasswords)
{
    // The password is given in four ways: as a separate value, joined with '=', after the
    // abbreviated option "--meta-pass", and as the third positional argument.
    const std::vector<std::vector<std::string>> lines = {
        {"yvd", "--meta-dsn", "D", "--meta-password", "s3cret", "--action", "x"},
        {"yvd", "--meta-password=s3cret", "--action", "x"},
        {"yvd", "--meta-pass", "s3cret", "--action", "x"},
        {"yvd", "dsn", "user", "s3cret", "dbo.", "8", "-1"},
    };
    for (const auto& line : lines)
    {
        // All arguments are packed into one buffer with NUL terminators and argv points into it. A
        // wipe by TakeArguments therefore shows up in block itself.
        std::string block;
        for (const std::string& argument : line)
        {
            block += argument;
            block += '\0';
        }
        std::vector<char*> argv;
        // Each step skips one string plus its terminator. For "yvd\0--meta-dsn\0..." the offsets
        // are 0, 4, 15, and the loop stops exactly at block.size() because the block ends with a
        // NUL.
        for (size_t at = 0; at < block.size(); at += std::strlen(block.data() + at) + 1)
            argv.push_back(block.data() + at);
        // The returned copy must still equal the original line, password included.
        EXPECT_EQ(CyvdApp::TakeArguments(static_cast<int>(argv.size()), argv.data()), line);
        // line[1] in the message identifies which of the four forms left the password in memory.
        EXPECT_EQ(block.find("s3cret"), std::string::npos) << line[1];
    }
}

// The frame keeps three status slots, newest first. Unused slots are empty, and a fourth text
// pushes the oldest out.
TEST(CMainFrame, KeepsTheLastThreeStatusTextsNewestFirst)
{
    CMainFrame frame;
    frame.SetStatusText("connect");
    EXPECT_EQ(frame.GetLastStatusTexts()[0], "connect");
    EXPECT_EQ(frame.GetLastStatusTexts()[1], "");
    // After four texts in all, "connect" has dropped out of the three slots.
    for (const char* text : {"execute", "fetch", "disconnect"})
        frame.SetStatusText(text);
    EXPECT_EQ(frame.GetLastStatusTexts()[0], "disconnect");
    EXPECT_EQ(frame.GetLastStatusTexts()[1], "fetch");
    EXPECT_EQ(frame.GetLastStatusTexts()[2], "execute");

    // The rest are the answers of a view that cannot ask.
    TargetAccess::IView& view = frame;
    EXPECT_FALSE(view.IsInteractive());
    EXPECT_EQ(view.GetLoginTimeout(), 300);
    EXPECT_EQ(view.AskYesNo("retry?"), 1);
}

// Result lines are numbered from 0 in insertion order. OnFileNew clears them so numbering
// restarts, and the frame's log messages are appended to the same list.
TEST(CChildView, KeepsResultLinesAndRefillsFromTheTopAfterFileNew)
{
    CMainFrame frame;
    // Create builds the child view that GetView returns.
    ASSERT_TRUE(frame.Create());
    CChildView& view = frame.GetView();
    EXPECT_EQ(view.AddResultLine("first"), 0);
    EXPECT_EQ(view.AddResultLine("second"), 1);
    EXPECT_THAT(view.GetResultLines(), testing::ElementsAre("first", "second"));

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // OnFileNew starts a fresh run and prints nothing on standard output. Whatever it writes to
    // standard error is discarded unchecked.
    view.OnFileNew();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(view.GetResultLines().empty());
    // The first line after the clear gets index 0 again.
    EXPECT_EQ(view.AddResultLine("again"), 0);

    // After an interactive run the engine echoes its log lines, so the frame's log reaches the list.
    frame.LogMessage("from the target cache");
    EXPECT_THAT(view.GetResultLines(), testing::ElementsAre("again", "from the target cache"));

    // The view's close goes through the frame's close request.
    view.CloseMainFrame();
    EXPECT_TRUE(frame.IsCloseRequested());
}

/*
 * Tests the interactive options path in layers. InteractiveOptions holds preset values until
 * Initialise pushes the choice lists and presets to a view, then answers from that view.
 * CDlgInteractive draws on a FakeTerminalScreen, is driven by scripted keys, and fills its data
 * source picker from a lister called with an architecture number. Further tests have CLoader run
 * with the dialog's values, CChildView paint and scroll its results list, and OutputCapture hold
 * standard output back until the capture ends.
 */
#include "app/CDlgInteractive.h"
#include "app/CMainFrame.h"
#include "app/InteractiveOptions.h"
#include "app/OutputCapture.h"
#include "loader/CLoader.h"

#include "FakeTerminalScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace Quorvelant;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::InSequence;
using ::testing::Not;
using ::testing::Return;
using ::testing::StrictMock;

namespace
{
// Used as a StrictMock, so any call that the test did not expect fails it.
class MockOptionsView : public InteractiveOptionsView
{
public:
    MOCK_METHOD(void, SetActions, (const std::vector<CString>&), (override));
    MOCK_METHOD(void, SetLogLevels, (const std::vector<CString>&), (override));
    MOCK_METHOD(void, SetActionIndex, (int), (override));
    MOCK_METHOD(void, SetLogLevelIndex, (int), (override));
    MOCK_METHOD(void, SetDsn, (const CString&), (override));
    MOCK_METHOD(void, SetDsnArchitecture, (int), (override));
    MOCK_METHOD(void, SetUserName, (const CString&), (override));
    MOCK_METHOD(void, SetPassword, (const CString&), (override));
    MOCK_METHOD(void, SetSchema, (const CString&), (override));
    MOCK_METHOD(void, SetObjectName, (const CString&), (override));
    MOCK_METHOD(void, SetTargetDatabaseId, (const CString&), (override));
    MOCK_METHOD((std::pair<CString, int>), GetAction, (), (override));
    MOCK_METHOD(int, GetLogLevel, (), (override));
    MOCK_METHOD(CString, GetDsn, (), (override));
    MOCK_METHOD(int, GetDsnArchitecture, (), (override));
    MOCK_METHOD(CString, GetUserName, (), (override));
    MOCK_METHOD(CString, GetPassword, (), (override));
    MOCK_METHOD(CString, GetSchema, (), (override));
    MOCK_METHOD(CString, GetObjectName, (), (override));
    MOCK_METHOD(CString, GetTargetDatabaseId, (), (override));
};

// Architecture 0 lists only Warehouse, and any other value lists Sales and Warehouse. The picker
// therefore shows Warehouse under both architectures.
DataSourceLister TestSources()
{
    return [](int architecture) -> std::vector<std::pair<std::wstring, std::wstring>> {
        if (architecture == 0)
            return {{L"Warehouse", L"PostgreSQL Unicode"}};
        return {{L"Sales", L"PostgreSQL Unicode"}, {L"Warehouse", L"PostgreSQL Unicode"}};
    };
}

// Each dialog gets an InteractiveOptions bound to the dialog as its view.
CDlgInteractive::OptionsFactory Factory()
{
    return [](InteractiveOptionsView& view) { return std::make_unique<InteractiveOptions>(view); };
}

// The presets of the run entry.
void Preset(InteractiveOptions& options)
{
    // Index 2 of the alphabetical action list (Export, Extract, Load, Process, ScriptExec) is
    // Load, as the dialog test shows with "< Load >".
    options.SetActionIndex(2);
    options.SetLogLevelIndex(9);
    options.SetDsn("ZmxWarehouse");
    options.SetDsnArchitecture(0);
    options.SetPassword("kqb");
    options.SetSchema("dbo.");
    options.SetObjectName("load_");
}
} // namespace

// The setters before Initialise only store values. Initialise pushes both lists and then each
// preset, in the sequence checked here. Getters afterwards ask the view rather than returning the
// stored presets.
TEST(InteractiveOptions, PushesListsAndPresetsInOrderAndAnswersFromTheView)
{
    StrictMock<MockOptionsView> view;
    InteractiveOptions options(view);
    options.SetActionIndex(2);
    options.SetLogLevelIndex(9);
    options.SetDsn("ZmxWarehouse");
    options.SetDsnArchitecture(1);
    options.SetUserName("u");
    options.SetPassword("p");
    options.SetSchema("dbo.");
    options.SetObjectName("load_");
    options.SetTargetDatabaseId("t");
    {
        // InSequence makes every expectation in this block match only in the order written.
        InSequence order;
        EXPECT_CALL(view, SetActions(ElementsAre("Export", "Extract", "Load", "Process", "ScriptExec")));
        EXPECT_CALL(view, SetLogLevels(ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8", "9")));
        EXPECT_CALL(view, SetActionIndex(2));
        EXPECT_CALL(view, SetLogLevelIndex(9));
        EXPECT_CALL(view, SetDsn(CString("ZmxWarehouse")));
        EXPECT_CALL(view, SetDsnArchitecture(1));
        EXPECT_CALL(view, SetUserName(CString("u")));
        EXPECT_CALL(view, SetPassword(CString("p")));
        EXPECT_CALL(view, SetSchema(CString("dbo.")));
        EXPECT_CALL(view, SetObjectName(CString("load_")));
        EXPECT_CALL(view, SetTargetDatabaseId(CString("t")));
    }
    options.Initialise();

    // "Other" differs from the stored preset, which proves that GetDsn reads from the view.
    EXPECT_CALL(view, GetDsn()).WillOnce(Return(CString("Other")));
    EXPECT_CALL(view, GetAction()).WillOnce(Return(std::pair<CString, int>("Extract", 1)));
    EXPECT_EQ(options.GetDsn(), "Other");
    EXPECT_EQ(options.GetAction(), (std::pair<CString, int>("Extract", 1)));
}

TEST(CDlgInteractive, OpensWithThePresetsAndNeverShowsThePassword)
{
    FakeTerminalScreen screen;
    CDlgInteractive dialog(screen, Factory(), TestSources());
    Preset(*dialog.GetOptions());
    std::string shown;
    // The snapshot is taken while the dialog waits for its only key, so it shows the dialog
    // exactly as first drawn.
    screen.beforeKey = [&] { shown = screen.Text(); };
    screen.Press(TerminalKey::Escape);
    EXPECT_EQ(dialog.DoModal(), CDlgInteractive::IDCANCEL);

    EXPECT_THAT(shown, HasSubstr("ZxmYvd Interactive (DEBUG) mode"));
    EXPECT_THAT(shown, HasSubstr("< Load >"));
    EXPECT_THAT(shown, HasSubstr("< 9 >"));
    EXPECT_THAT(shown, HasSubstr("dbo."));
    EXPECT_THAT(shown, HasSubstr("load_"));
    // The password appears neither in clear nor as a row of stars.
    EXPECT_THAT(shown, Not(HasSubstr("kqb")));
    EXPECT_THAT(shown, Not(HasSubstr("***")));
    // The preset data source matches no selection: the picker starts empty.
    EXPECT_EQ(dialog.GetDsn(), "");
    EXPECT_EQ(dialog.GetDsnArchitecture(), 0);
}

// OK without a data source shows a message and keeps the dialog open. Once a source is picked, OK
// returns the fields as edited.
TEST(CDlgInteractive, OkNeedsADataSourceThenReturnsTheValuesEntered)
{
    FakeTerminalScreen screen;
    CDlgInteractive dialog(screen, Factory(), TestSources());
    Preset(*dialog.GetOptions());
    std::string withMessage;
    // The first Enter presses OK with an empty picker, which brings up the message.
    screen.Press(TerminalKey::Enter);
    // The snapshot is kept only while a message is pending, so withMessage holds the screen with
    // the message box drawn.
    screen.beforeKey = [&] {
        if (!dialog.GetMessage().IsEmpty())
            withMessage = screen.Text();
    };
    // The message box closes and the focus is on the picker: type a data source.
    screen.Press(TerminalKey::Enter);
    screen.Type("ware");
    screen.Press(TerminalKey::Down);
    // Two BackTabs go from the picker back to the action list.
    screen.Press(TerminalKey::BackTab);
    screen.Press(TerminalKey::BackTab);
    // Left steps the action from Load (index 2) to Extract (index 1).
    screen.Press(TerminalKey::Left);
    screen.Press(TerminalKey::Tab);
    // Typing a digit on the log level list selects that level, here 4.
    screen.Type("4");
    screen.Press(TerminalKey::Tab);
    // The second Tab passes the picker and lands on the user name.
    screen.Press(TerminalKey::Tab);
    screen.Type("sa");
    screen.Press(TerminalKey::Tab);
    // Backspace removes the last character of the preset "kqb", and typing x makes it "kqx".
    screen.Press(TerminalKey::Backspace);
    screen.Type("x");
    // Down moves on to the schema field. There Backspace and typing turn "dbo." into
    // "dboyvdmeta.".
    screen.Press(TerminalKey::Down);
    screen.Press(TerminalKey::Backspace);
    screen.Type("yvdmeta.");
    screen.Press(TerminalKey::Tab);
    // Typed text is appended to the preset, so "load_" becomes "load_customer".
    screen.Type("customer");
    screen.Press(TerminalKey::Tab);
    screen.Type("tgt");
    screen.Press(TerminalKey::Enter);

    ASSERT_EQ(dialog.DoModal(), CDlgInteractive::IDOK);
    // An empty queue means every scripted key was consumed and none was left over.
    EXPECT_EQ(screen.KeysLeft(), 0u);
    EXPECT_THAT(withMessage, HasSubstr("Selecting an ODBC DSN is required"));
    InteractiveOptions& options = *dialog.GetOptions();
    // Down after "ware" moved from the 64-bit Warehouse to the 32-bit one.
    EXPECT_EQ(options.GetDsn(), "Warehouse");
    EXPECT_EQ(options.GetDsnArchitecture(), 0);
    EXPECT_EQ(options.GetAction(), (std::pair<CString, int>("Extract", 1)));
    EXPECT_EQ(options.GetLogLevel(), 4);
    EXPECT_EQ(options.GetUserName(), "sa");
    EXPECT_EQ(options.GetPassword(), "kqx");
    EXPECT_EQ(options.GetSchema(), "dboyvdmeta.");
    EXPECT_EQ(options.GetObjectName(), "load_customer");
    EXPECT_EQ(options.GetTargetDatabaseId(), "tgt");
}

// The first Escape closes the picker's popup and only the second closes the dialog. A Closed key
// ends the dialog at once.
TEST(CDlgInteractive, EscapeClosesAnOpenPopupBeforeTheDialog)
{
    FakeTerminalScreen screen;
    CDlgInteractive dialog(screen, Factory(), TestSources());
    screen.Press(TerminalKey::Tab);
    screen.Press(TerminalKey::Tab);
    // Tab twice reaches the picker from the first field, and F4 opens its popup.
    screen.Press(TerminalKey::F4);
    std::string withPopup;
    screen.beforeKey = [&] {
        if (dialog.GetPicker().IsPopupOpen())
            withPopup = screen.Text();
    };
    screen.Press(TerminalKey::Escape);
    screen.Press(TerminalKey::Escape);
    EXPECT_EQ(dialog.DoModal(), CDlgInteractive::IDCANCEL);
    EXPECT_EQ(screen.KeysLeft(), 0u);
    EXPECT_THAT(withPopup, HasSubstr("64-bit DSN"));
    EXPECT_THAT(withPopup, HasSubstr("Sales"));

    // A terminal that goes away ends the dialog as Cancel, whatever is open.
    screen.beforeKey = nullptr;
    screen.Press(TerminalKey::Tab);
    screen.Press(TerminalKey::Tab);
    screen.Press(TerminalKey::F4);
    screen.Press(TerminalKey::Closed);
    EXPECT_EQ(dialog.DoModal(), CDlgInteractive::IDCANCEL);
    EXPECT_EQ(screen.KeysLeft(), 0u);
}

// The action is read from the dialog when OK is pressed. Later SetDsn and SetDsnArchitecture calls
// relabel the current selection.
TEST(CDlgInteractive, TheActionTextIsTakenAtOkAndSetDsnRenamesAKnownSelection)
{
    FakeTerminalScreen screen;
    CDlgInteractive dialog(screen, Factory(), TestSources());
    screen.Press(TerminalKey::Tab);
    screen.Press(TerminalKey::Tab);
    // Home on the picker selects its first entry, which the expected values show to be Sales under
    // architecture 1.
    screen.Press(TerminalKey::Home);
    screen.Press(TerminalKey::BackTab);
    screen.Press(TerminalKey::BackTab);
    // Typing "s" on the action list selects ScriptExec, the only action starting with s, at index
    // 4.
    screen.Type("s");
    screen.Press(TerminalKey::Enter);
    ASSERT_EQ(dialog.DoModal(), CDlgInteractive::IDOK);
    EXPECT_EQ(dialog.GetAction(), (std::pair<CString, int>("ScriptExec", 4)));
    EXPECT_EQ(dialog.GetDsn(), "Sales");
    EXPECT_EQ(dialog.GetDsnArchitecture(), 1);

    dialog.SetDsn("Renamed");
    dialog.SetDsnArchitecture(0);
    EXPECT_EQ(dialog.GetDsn(), "Renamed");
    EXPECT_EQ(dialog.GetDsnArchitecture(), 0);
    // The edit text shows the new name together with the label of architecture 0.
    EXPECT_EQ(dialog.GetPicker().GetEditText(), "Renamed (32-bit)");
}

// The dialog is resized with a popup open through sizes down to 0 by 0. The test passes if it can
// still be cancelled.
TEST(CDlgInteractive, SurvivesAnyScreenSize)
{
    FakeTerminalScreen screen;
    CDlgInteractive dialog(screen, Factory(), TestSources());
    Preset(*dialog.GetOptions());
    screen.Press(TerminalKey::Tab);
    screen.Press(TerminalKey::Tab);
    screen.Press(TerminalKey::F4);
    int step = 0;
    const std::pair<int, int> sizes[] = {{1, 1}, {0, 0}, {3, 20}, {40, 200}, {24, 39}};
    screen.beforeKey = [&] {
        // Keys 0 to 2 are Tab, Tab and F4. From step 3 on, each Resize key is preceded by the next
        // entry of sizes; for example, step 4 applies {0, 0}.
        if (step >= 3 && step - 3 < static_cast<int>(std::size(sizes)))
            screen.Resize(sizes[step - 3].first, sizes[step - 3].second);
        ++step;
    };
    for (size_t i = 0; i < std::size(sizes); ++i)
        screen.Press(TerminalKey::Resize);
    screen.Press(TerminalKey::Escape);
    screen.Press(TerminalKey::Escape);
    EXPECT_EQ(dialog.DoModal(), CDlgInteractive::IDCANCEL);
}

// A lister that throws makes the dialog report the error on standard error and return Cancel. An
// empty OptionsFactory makes the constructor throw bad_function_call, as calling an empty
// std::function does.
TEST(CDlgInteractive, APickerThatCannotListEndsTheDialogAsCancel)
{
    FakeTerminalScreen screen;
    CDlgInteractive dialog(screen, Factory(), [](int) -> std::vector<std::pair<std::wstring, std::wstring>> {
        throw std::runtime_error("no driver manager");
    });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(dialog.DoModal(), CDlgInteractive::IDCANCEL);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "The ODBC data sources cannot be listed: no driver manager\n");
    EXPECT_THROW(CDlgInteractive(screen, CDlgInteractive::OptionsFactory()), std::bad_function_call);
}

// The loader asks the installed prompt for the run's options. If the prompt returns false, the run
// ends with no output. If it returns true, the action runs with the edited values.
TEST(CLoader, AnInteractiveRunTakesTheDialogsValuesOrEndsSilentlyOnCancel)
{
    CMainFrame frame;
    ASSERT_TRUE(frame.Create());
    InteractiveRunOptions presets;
    bool accept = false;
    // The callback keeps a copy of the presets it was offered and returns accept.
    frame.GetView().GetLoader()->SetInteractiveOptionsPrompt([&](InteractiveRunOptions& values) {
        presets = values;
        if (!accept)
            return false;
        values.action = "Unload";
        values.objectName = "load_customer";
        return true;
    });

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // With the prompt refusing, neither output stream gets anything.
    frame.GetView().OnFileNew();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // No built-in credentials among the presets.
    EXPECT_EQ(presets.actionIndex, 2);
    EXPECT_EQ(presets.logLevel, 9);
    EXPECT_EQ(presets.dsn, "ZmxWarehouse");
    // The preset architecture is the 32-bit one, matching the 0 used elsewhere for the 32-bit
    // list.
    EXPECT_EQ(presets.dsnArchitecture, Architecture32);
    EXPECT_EQ(presets.userName, "");
    EXPECT_EQ(presets.password, "");
    EXPECT_EQ(presets.schema, "dbo.");
    EXPECT_EQ(presets.objectName, "load_");
    EXPECT_EQ(presets.targetDatabaseId, "");

    // OK runs the action as given; the run's messages reach the results list and the frame stays open.
    accept = true;
    ::testing::internal::CaptureStdout();
    frame.GetView().OnFileNew();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(out, ::testing::StartsWith("-2\r\nAction parameter must be Load"));
    EXPECT_THAT(out, HasSubstr("Action parameter was Unload, object was load_customer"));
    EXPECT_THAT(frame.GetView().GetResultLines(),
                ::testing::Contains(::testing::Property(&CString::str, HasSubstr("Action parameter must be Load"))));
    EXPECT_FALSE(frame.IsCloseRequested());
}

// On an 8-row screen the list keeps its newest lines in view. Scroll moves the view toward older
// lines and back, and painting survives degenerate sizes.
TEST(CChildView, TheResultsListKeepsItsNewestLinesInSightAndScrollsBack)
{
    CMainFrame frame;
    FakeTerminalScreen screen(8, 40);
    CChildView& view = frame.GetView();
    view.SetScreen(&screen);
    for (int line = 1; line <= 12; ++line)
        view.AddResultLine(("line " + std::to_string(line) + (line == 12 ? "\r\n" : "")).c_str());
    // Rows 2 to 6 hold the list: the last five lines.
    EXPECT_THAT(screen.Row(1), HasSubstr("Results"));
    EXPECT_THAT(screen.Row(2), HasSubstr("line 8"));
    EXPECT_THAT(screen.Row(6), HasSubstr("line 12"));
    EXPECT_THAT(screen.Row(7), HasSubstr("F10 Exit"));
    // Scrolling 100 lines back from twelve stops at the first line.
    view.Scroll(100);
    view.PaintResults();
    EXPECT_THAT(screen.Row(2), HasSubstr("line 1 "));
    view.Scroll(-3);
    view.PaintResults();
    EXPECT_THAT(screen.Row(2), HasSubstr("line 4 "));

    // These sizes include no rows at all and a 3-column width; PaintResults must handle each
    // without failing.
    for (const auto& [height, width] : {std::pair{0, 0}, std::pair{1, 3}, std::pair{2, 80}})
    {
        screen.Resize(height, width);
        view.PaintResults();
    }
    // The screen is destroyed before the frame, so the view is detached from it first.
    view.SetScreen(nullptr);
}

// Standard output is pointed at a temporary file. The test then sees that nothing reaches the real
// descriptor while the capture runs, and that everything arrives in order once it ends.
TEST(OutputCapture, KeepsTheOutputAsideUntilItEndsThenWritesItOut)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("yvd-capture-" + std::to_string(getpid()));
    // Flushing first keeps text buffered earlier from landing in the file.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int target = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(target, 0);
    dup2(target, STDOUT_FILENO);
    close(target);

    std::string first;
    std::string second;
    std::string duringCapture;
    {
        OutputCapture capture;
        ASSERT_TRUE(capture.Start());
        std::fputs("1\r\nExtract completed successfully.\r\n", stdout);
        // TakeNewOutput returns only what was written since the previous call, so the second call
        // yields just "log\r\n".
        first = capture.TakeNewOutput();
        std::fputs("log\r\n", stdout);
        second = capture.TakeNewOutput();
        std::ifstream in(file);
        duringCapture.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::fflush(stdout);
    // Flush first, then restore the real standard output and close the saved copy.
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::ifstream in(file);
    const std::string after((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);

    EXPECT_EQ(first, "1\r\nExtract completed successfully.\r\n");
    EXPECT_EQ(second, "log\r\n");
    EXPECT_EQ(duringCapture, "");
    EXPECT_EQ(after, "1\r\nExtract completed successfully.\r\nlog\r\n");
}

/*
 * Runs the frame's terminal session. StartTerminal starts the curses screen and then the output
 * capture, and only when both succeed marks the frame as on the terminal and gives the view the
 * screen; EndTerminal undoes these steps. ShowOptionsDialog starts the terminal on demand, builds
 * the dialog with a factory that creates its presenter, passes the presets through that presenter,
 * runs the dialog modally and copies values back only on OK. AfterRun moves the first two captured
 * output lines into the results view. The remaining methods set the caption and folders, create
 * the load engine and keep the three newest status texts.
 */
#include "app/CMainFrame.h"

#include "OdbcBridgeCommonLib/QvOdbcTypes.h"
#include "app/CDlgInteractive.h"
#include "app/InteractiveOptions.h"
#include "platform/BuildInfo.h"
#include "platform/KnownFolders.h"
#include "platform/MessageBox.h"

#include <atomic>
#include <new>

using namespace Quorvelant;

namespace
{
// Process-wide, so that a fatal error path can find the frame holding the terminal; it is set and
// cleared together with onTerminal.
std::atomic<CMainFrame*> frameOnTerminal{nullptr};

// Overwrites the characters in place before emptying the string.
void Wipe(CString& text)
{
    WipeMemory(text.str().data(), text.str().size());
    text.Empty();
}
} // namespace

CMainFrame::CMainFrame() : view(*this) {}

CMainFrame::~CMainFrame()
{
    // EndTerminal returns at once when no session was started, so destroying a frame that never
    // used the terminal does nothing here.
    EndTerminal();
}

CMainFrame* CMainFrame::GetFrameOnTerminal()
{
    return frameOnTerminal.load();
}

bool CMainFrame::StartTerminal()
{
    // Later dialogs reuse the session that is already running.
    if (onTerminal)
        return true;
    if (!CursesScreen::IsAvailable())
        return false;
    if (!screen.Start())
    {
        Platform::ShowMessageBox("YVD - " + screen.GetError(), Platform::MessageBoxIcon::Error);
        return false;
    }
    // The screen is already up at this point, so a capture failure ends it again before reporting.
    if (!capture.Start())
    {
        screen.End();
        Platform::ShowMessageBox("YVD - " + capture.GetError(), Platform::MessageBoxIcon::Error);
        return false;
    }
    // Set only after both parts started, so EndTerminal sees either a whole session or none.
    onTerminal = true;
    frameOnTerminal = this;
    view.SetScreen(&screen);
    return true;
}

void CMainFrame::EndTerminal()
{
    if (!onTerminal)
        return;
    // The view drops the screen first, so it does not paint on a screen that is ending.
    view.SetScreen(nullptr);
    screen.End();
    capture.Stop();
    onTerminal = false;
    frameOnTerminal = nullptr;
}

bool CMainFrame::ShowOptionsDialog(InteractiveRunOptions& values)
{
    if (!StartTerminal())
        return false;
    // The inner block destroys the dialog, its presenter and its picker before the results are
    // painted.
    bool chosen = false;
    {
        CDlgInteractive dialog(
            screen,
            [](InteractiveOptionsView& optionsView) { return std::make_unique<InteractiveOptions>(optionsView); },
            dataSourceLister);
        // The presets go through the presenter rather than the dialog's setters.
        InteractiveOptions& options = *dialog.GetOptions();
        options.SetActionIndex(values.actionIndex);
        options.SetLogLevelIndex(values.logLevel);
        options.SetDsn(values.dsn);
        options.SetDsnArchitecture(values.dsnArchitecture);
        options.SetUserName(values.userName);
        options.SetPassword(values.password);
        options.SetSchema(values.schema);
        options.SetObjectName(values.objectName);
        options.SetTargetDatabaseId(values.targetDatabaseId);
        // On Cancel, values keeps its presets unchanged.
        chosen = dialog.DoModal() == CDlgInteractive::IDOK;
        if (chosen)
        {
            values.dsn = options.GetDsn();
            // Any architecture other than Architecture64 is stored as Architecture32.
            values.dsnArchitecture = options.GetDsnArchitecture() == Architecture64 ? Architecture64 : Architecture32;
            values.userName = options.GetUserName();
            // The local copy is overwritten once values holds the password.
            CString password = options.GetPassword();
            values.password = password;
            Wipe(password);
            values.schema = options.GetSchema();
            values.objectName = options.GetObjectName();
            values.targetDatabaseId = options.GetTargetDatabaseId();
            const auto [actionText, actionIndex] = options.GetAction();
            values.action = actionText;
            values.actionIndex = actionIndex;
            values.logLevel = options.GetLogLevel();
        }
    }
    // Only the first dialog of the process decides firstDialogCancelled; later dialogs leave it
    // alone.
    if (!dialogShown)
    {
        dialogShown = true;
        firstDialogCancelled = !chosen;
    }
    view.PaintResults();
    return chosen;
}

void CMainFrame::AfterRun()
{
    if (!onTerminal)
        return;
    // The result protocol's first two lines: the status and the completion or error message.
    const std::string output = capture.TakeNewOutput();
    // For example, the output "OK\r\nDone\nmore" adds the lines "OK" and "Done". Output without a
    // newline adds one line, and empty output adds none.
    size_t start = 0;
    for (int line = 0; line < 2 && start < output.size(); ++line)
    {
        size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        std::string text = output.substr(start, end - start);
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        view.AddResultLine(CString(text));
        // Moving past the last byte ends the loop through the start < output.size() test.
        start = end + 1;
    }
    view.PaintResults();
}

void CMainFrame::InitPaths()
{
    captionText.Format("ZmxYvd Version %s (build %s)", Platform::GetBuildFileVersion(), Platform::GetBuildStamp());

    // The module folder keeps its trailing slash: "/opt/app/bin" gives "/opt/app/". A path without
    // a slash gives an empty folder.
    const int lastSeparator = modulePath.ReverseFind('/');
    moduleFolder = lastSeparator < 0 ? CString() : modulePath.Left(lastSeparator + 1);

    // The shared data folder wins whenever there is one; the current and the module folder are fallbacks.
    workFolder = moduleFolder;
    // Each folder that is found overrides the previous one.
    if (std::optional<std::string> current = Platform::GetCurrentFolder())
        workFolder = *current;
    if (std::optional<std::string> common = Platform::GetCommonAppDataFolder())
        workFolder = Platform::AppendPath(Platform::AppendPath(*common, companyWord.str()), "Work");

    Platform::CreateFolderWithParents(workFolder.str());
}

bool CMainFrame::Create()
{
    try
    {
        // Only an allocation failure becomes false; any other exception propagates to the caller.
        view.CreateLoader();
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    created = true;
    return true;
}

void CMainFrame::StartRun(const CString& commandLine)
{
    view.Start(commandLine);
}

void CMainFrame::SetStatusText(const CString& text)
{
    // Shifts the texts so that index 0 is the newest; the oldest text is dropped.
    lastStatusTexts[2] = lastStatusTexts[1];
    lastStatusTexts[1] = lastStatusTexts[0];
    lastStatusTexts[0] = text;
}

void CMainFrame::LogMessage(const CString& text)
{
    view.LogToLoader(text);
}

#include "app/CyvdApp.h"

#include "OdbcClientLib/QvOdbcDispatcher.h"
#include "app/OemBranding.h"
#include "loader/CLoader.h"
#include "loader/CommandLineMask.h"
#include "platform/BuildInfo.h"
#include "platform/KnownFolders.h"
#include "platform/MessageBox.h"
#include "platform/ProcessCommandLine.h"
#include "platform/RunStop.h"
#include "platform/TextConversion.h"
#include "platform/VersionResource.h"

#include <algorithm>
#include <exception>
#include <new>

using namespace Quorvelant;

namespace
{
void ShowFatalError(const std::wstring& text)
{
    // The process ends next: the terminal must be itself again, and the text must reach it.
    if (CMainFrame* frame = CMainFrame::GetFrameOnTerminal())
        frame->EndTerminal();
    Platform::ShowMessageBox(Platform::WideToUtf8(text), Platform::MessageBoxIcon::Error);
}

void RegisterFatalErrorHandler()
{
    try
    {
        QvOdbcDispatcher::Instance().SetFatalErrorHandler(ShowFatalError);
    }
    catch (const std::exception& error)
    {
        // Without the driver manager no run can reach a database, but the run still reports its result
        // (and the bridge tries again on its first call).
        Platform::ShowMessageBox(std::string("YVD - ") + error.what(), Platform::MessageBoxIcon::Error);
    }
}
} // namespace

std::vector<std::string> CyvdApp::TakeArguments(int argc, char** argv)
{
    std::vector<std::string> arguments(argv, argv + argc);
    WipeArgumentPasswords(argc, argv);
    return arguments;
}

CyvdApp::CyvdApp(std::vector<std::string> processArguments, const Platform::VersionBlock* versionBlock)
    : arguments(std::move(processArguments)), commandLine(Platform::JoinCommandLine(arguments)),
      versionBlock(versionBlock)
{
}

CyvdApp::~CyvdApp()
{
    ReleaseFrame();
}

void CyvdApp::ReleaseFrame()
{
    if (!mainFrame)
        return;
    // The run has reported; a stop from now on only ends the process.
    Platform::RunStop::SetReporter({});
    mainFrame.reset();
}

bool CyvdApp::InitInstance()
{
    RegisterFatalErrorHandler();

    mainFrame.reset(new (std::nothrow) CMainFrame);
    if (!mainFrame)
        return false;
    CMainFrame& frame = *mainFrame;

    const CString versionError = Util::GetOEMStringsFromVersionResource(
        frame.modulePath, frame.companyName, frame.privateBuild, frame.productName, frame.internalName,
        frame.fileDescription, frame.fileVersion, frame.specialBuild, frame.legalCopyright, versionBlock);
    if (!versionError.IsEmpty())
    {
        CString message;
        message.Format("YVD - %s", versionError.GetString());
        Platform::ShowMessageBox(message.str());
        return false;
    }

    ChooseOemBranding(frame.privateBuild, frame.supportLabel, frame.webAddressText, frame.supportContactText,
                      frame.salesContactText, frame.companyWord, frame.productShortCode, frame.registryCompany,
                      frame.registryKeyPath, frame.productKeyPath, frame.documentationKeyPath);
    SetRegistryKey(frame.registryCompany + "\\Yvd");
    frame.InitPaths();

    // A run without a load engine could only crash: end here instead.
    if (!frame.Create())
    {
        Platform::ShowMessageBox("YVD - Failed to create the main frame.", Platform::MessageBoxIcon::Error);
        return false;
    }

    // A stop signal ends the run from the stop thread: the terminal is given back, then the run reports.
    Platform::RunStop::SetReporter([&frame](const std::string& reason) {
        frame.EndTerminal();
        frame.GetView().GetLoader()->ReportStop(reason.c_str());
    });

    // The options dialog needs a person at a terminal; without one a run that needs it ends as Cancel.
    if (CursesScreen::IsAvailable())
    {
        frame.GetView().GetLoader()->SetInteractiveOptionsPrompt(
            [&frame](InteractiveRunOptions& values) { return frame.ShowOptionsDialog(values); });
    }

    // Only a start without arguments shows the frame; a command-line run never does.
    frame.ShowWindow(arguments.size() <= 1);
    frame.StartRun(commandLine);
    frame.AfterRun();
    return true;
}

int CyvdApp::Run()
{
    // A command-line run asked to close the frame; closing it ends the message loop with code 0. A shown
    // frame on the terminal stays until Exit. A frame without a terminal, one hidden because the
    // arguments did not parse, and one whose first dialog was cancelled end after their one run.
    if (mainFrame)
    {
        CMainFrame& frame = *mainFrame;
        if (frame.IsOnTerminal() && frame.IsVisible() && !frame.WasFirstDialogCancelled())
            RunTerminal(frame);
        frame.EndTerminal();
        quitCode = 0;
        ReleaseFrame();
    }
    return ExitInstance();
}

void CyvdApp::RunTerminal(CMainFrame& frame)
{
    CChildView& view = frame.GetView();
    for (;;)
    {
        ITerminalScreen* screen = frame.GetScreen();
        if (!screen)
            return;
        view.PaintResults();
        const TerminalKey key = screen->ReadKey();
        const int page = std::max(screen->Height() - 3, 1);
        const bool typed = key.code == TerminalKey::Character;
        if (key.code == TerminalKey::F10 || key.code == TerminalKey::Closed
            || (typed && (key.text == "q" || key.text == "Q")))
            return;
        if (key.code == TerminalKey::F2 || (typed && (key.text == "n" || key.text == "N")))
        {
            view.OnFileNew();
            frame.AfterRun();
        }
        else if (key.code == TerminalKey::F1 || (typed && key.text == "?"))
            OnAppAbout();
        else if (key.code == TerminalKey::Up)
            view.Scroll(1);
        else if (key.code == TerminalKey::Down)
            view.Scroll(-1);
        else if (key.code == TerminalKey::PageUp)
            view.Scroll(page);
        else if (key.code == TerminalKey::PageDown)
            view.Scroll(-page);
        else if (key.code == TerminalKey::Home)
            view.Scroll(1 << 30);
        else if (key.code == TerminalKey::End)
            view.Scroll(-(1 << 30));
    }
}

void CyvdApp::OnAppAbout()
{
    CMainFrame* frame = GetMainWnd();
    ITerminalScreen* screen = frame ? frame->GetScreen() : nullptr;
    if (!screen)
        return;
    CString version;
    version.Format(" ZmxYvd Version %s build (%s)", Platform::GetBuildFileVersion(), Platform::GetBuildStamp());
    const std::string lines[] = {"About yvd", "",      version.str(), std::string(" ") + Platform::GetBuildCopyright(),
                                 "",          "[ OK ]"};
    for (;;)
    {
        frame->GetView().PaintResults();
        const int width = std::min(std::max(version.GetLength() + 6, 40), std::max(screen->Width(), 1));
        const int top = std::max(screen->Height() / 2 - 4, 0);
        const int left = std::max((screen->Width() - width) / 2, 0);
        screen->Put(top, left, std::string(static_cast<size_t>(width), ' '), TerminalAttribute::Reverse);
        for (int line = 0; line < 6; ++line)
        {
            screen->Put(top + 1 + line, left, std::string(static_cast<size_t>(width), ' '), TerminalAttribute::Reverse);
            screen->Put(top + 1 + line, left + 2, lines[line], TerminalAttribute::Reverse);
        }
        screen->Put(top + 7, left, std::string(static_cast<size_t>(width), ' '), TerminalAttribute::Reverse);
        screen->Refresh();
        const TerminalKey key = screen->ReadKey();
        if (key.code == TerminalKey::Enter || key.code == TerminalKey::Escape || key.code == TerminalKey::Closed
            || (key.code == TerminalKey::Character && key.text == " "))
            return;
    }
}

int CyvdApp::ExitInstance()
{
    return quitCode;
}

int CyvdApp::WinMain()
{
    if (!InitInstance())
    {
        ReleaseFrame();
        return ExitInstance();
    }
    return Run();
}

void CyvdApp::SetRegistryKey(const CString& key)
{
    registryKey = key;
    settingsFolder = Platform::GetSettingsFolder(key.str());
}

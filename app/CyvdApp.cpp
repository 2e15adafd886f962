#include "app/CyvdApp.h"

#include "OdbcClientLib/QvOdbcDispatcher.h"
#include "app/OemBranding.h"
#include "platform/KnownFolders.h"
#include "platform/MessageBox.h"
#include "platform/ProcessCommandLine.h"
#include "platform/TextConversion.h"
#include "platform/VersionResource.h"

#include <exception>
#include <new>

using namespace Quorvelant;

namespace
{
void ShowFatalError(const std::wstring& text)
{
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

CyvdApp::CyvdApp(std::vector<std::string> arguments, const Platform::VersionBlock* versionBlock)
    : arguments_(std::move(arguments)), commandLine_(Platform::JoinCommandLine(arguments_)), versionBlock_(versionBlock)
{
}

CyvdApp::~CyvdApp() = default;

bool CyvdApp::InitInstance()
{
    RegisterFatalErrorHandler();

    mainFrame_.reset(new (std::nothrow) CMainFrame);
    if (!mainFrame_)
        return false;
    CMainFrame& frame = *mainFrame_;

    const CString versionError = Util::GetOEMStringsFromVersionResource(
        frame.modulePath, frame.companyName, frame.privateBuild, frame.productName, frame.internalName,
        frame.fileDescription, frame.fileVersion, frame.specialBuild, frame.legalCopyright, versionBlock_);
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

    // Only a start without arguments shows the frame; a command-line run never does.
    frame.ShowWindow(arguments_.size() <= 1);
    frame.StartRun(commandLine_);
    return true;
}

int CyvdApp::Run()
{
    // A command-line run asked to close the frame; closing it ends the message loop with code 0. A frame
    // that is still open would wait for File, New or Exit, but this build has no screen to show it on, so
    // the process ends as if the user had closed it.
    if (mainFrame_)
    {
        quitCode_ = 0;
        mainFrame_.reset();
    }
    return ExitInstance();
}

int CyvdApp::ExitInstance()
{
    return quitCode_;
}

int CyvdApp::WinMain()
{
    if (!InitInstance())
    {
        mainFrame_.reset();
        return ExitInstance();
    }
    return Run();
}

void CyvdApp::SetRegistryKey(const CString& key)
{
    registryKey_ = key;
    settingsFolder_ = Platform::GetSettingsFolder(key.str());
}

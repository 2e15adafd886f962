#include "app/CMainFrame.h"

#include "platform/BuildInfo.h"
#include "platform/KnownFolders.h"

#include <new>

using namespace Quorvelant;

CMainFrame::CMainFrame() : view_(*this) {}

CMainFrame::~CMainFrame() = default;

void CMainFrame::InitPaths()
{
    captionText.Format("ZmxYvd Version %s (build %s)", Platform::GetBuildFileVersion(), Platform::GetBuildStamp());

    const int lastSeparator = modulePath.ReverseFind('/');
    moduleFolder = lastSeparator < 0 ? CString() : modulePath.Left(lastSeparator + 1);

    // The shared data folder wins whenever there is one; the current and the module folder are fallbacks.
    workFolder = moduleFolder;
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
        view_.CreateLoader();
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    created_ = true;
    return true;
}

void CMainFrame::StartRun(const CString& commandLine)
{
    view_.Start(commandLine);
}

void CMainFrame::SetStatusText(const CString& text)
{
    lastStatusTexts_[2] = lastStatusTexts_[1];
    lastStatusTexts_[1] = lastStatusTexts_[0];
    lastStatusTexts_[0] = text;
}

void CMainFrame::LogMessage(const CString& text)
{
    view_.LogToLoader(text);
}

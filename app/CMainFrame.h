#pragma once

#include "app/CChildView.h"
#include "loader/EmptyViewBase.h"
#include "platform/CString.h"

#include <array>

// The main frame. This build has no window: the frame keeps its texts and its results view, answers the
// target-connection cache as its view, and remembers a close request until start-up has returned.
class CMainFrame : public Quorvelant::TargetAccess::EmptyViewBase
{
public:
    CMainFrame();
    ~CMainFrame() override;

    // Caption, module folder and work folder (created with its parents; a failure is ignored).
    void InitPaths();
    // Makes the results view's load engine; false when the frame could not be made.
    bool Create();
    // Shows or hides the frame; a shown frame stays open after its run.
    void ShowWindow(bool show) { visible_ = show; }
    bool IsVisible() const { return visible_; }
    bool IsCreated() const { return created_; }
    // The first run, with the process's whole command line.
    void StartRun(const CString& commandLine);
    // Posts the close: it takes effect in the message loop, after start-up.
    void RequestClose() { closeRequested_ = true; }
    bool IsCloseRequested() const { return closeRequested_; }

    // The frame's own answers; everything else is the default of a view that cannot ask.
    void SetStatusText(const CString& text) override;
    void LogMessage(const CString& text) override;

    const std::array<CString, 3>& GetLastStatusTexts() const { return lastStatusTexts_; }
    CChildView& GetView() { return view_; }

    // The ODBC environment handle of the run; the load engine keeps it here.
    void* odbcEnvironment = nullptr;

    // From the version block.
    CString modulePath;
    CString companyName;
    CString fileDescription;
    CString productName;
    CString specialBuild;
    CString privateBuild;
    CString fileVersion;
    CString legalCopyright;
    CString internalName;

    // From the OEM branding.
    CString supportLabel;
    CString webAddressText;
    CString supportContactText;
    CString salesContactText;
    CString companyWord;
    CString productShortCode;
    CString registryCompany;
    CString registryKeyPath;
    CString productKeyPath;
    CString documentationKeyPath;

    CString captionText;
    CString moduleFolder;
    CString workFolder;

private:
    // Newest first.
    std::array<CString, 3> lastStatusTexts_;
    bool visible_ = false;
    bool created_ = false;
    bool closeRequested_ = false;
    CChildView view_;
};

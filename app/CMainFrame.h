#pragma once

#include "app/CChildView.h"
#include "app/CursesScreen.h"
#include "app/OdbcDsnPickerModel.h"
#include "app/OutputCapture.h"
#include "loader/EmptyViewBase.h"
#include "loader/InteractiveRunOptions.h"
#include "platform/CString.h"

#include <array>

// The main frame: it keeps its texts and its results view, answers the target-connection cache as its
// view, and remembers a close request until start-up has returned. When a run needs the options dialog
// and standard input and output are terminals, the frame comes on the terminal: the dialog, then the
// results list, until the frame ends the terminal again.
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
    void ShowWindow(bool show) { visible = show; }
    bool IsVisible() const { return visible; }
    bool IsCreated() const { return created; }
    // The first run, with the process's whole command line.
    void StartRun(const CString& commandLine);
    // Posts the close: it takes effect in the message loop, after start-up.
    void RequestClose() { closeRequested = true; }
    bool IsCloseRequested() const { return closeRequested; }

    // The frame's own answers; everything else is the default of a view that cannot ask.
    void SetStatusText(const CString& text) override;
    void LogMessage(const CString& text) override;

    // The options dialog of an interactive run: presets in, chosen values out; false on Cancel, and when
    // the terminal cannot be used (the reason goes to standard error).
    bool ShowOptionsDialog(InteractiveRunOptions& values);
    // After a run on the terminal: the status and message lines it wrote join the results list.
    void AfterRun();
    bool IsOnTerminal() const { return onTerminal; }
    ITerminalScreen* GetScreen() { return onTerminal ? &screen : nullptr; }
    // Whether the first options dialog of the process ended with Cancel.
    bool WasFirstDialogCancelled() const { return firstDialogCancelled; }
    // Gives the terminal back as it was; what the runs wrote to standard output and error follows there.
    void EndTerminal();
    // The frame that has the terminal, if any: a fatal error gives it back before the process ends.
    static CMainFrame* GetFrameOnTerminal();
    // Where the dialog's picker lists the data sources; the driver managers unless set.
    void SetDataSourceLister(Quorvelant::DataSourceLister lister) { dataSourceLister = std::move(lister); }

    const std::array<CString, 3>& GetLastStatusTexts() const { return lastStatusTexts; }
    CChildView& GetView() { return view; }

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
    std::array<CString, 3> lastStatusTexts;
    bool visible = false;
    bool created = false;
    bool closeRequested = false;
    CChildView view;
    bool StartTerminal();
    CursesScreen screen;
    OutputCapture capture;
    bool onTerminal = false;
    bool dialogShown = false;
    bool firstDialogCancelled = false;
    Quorvelant::DataSourceLister dataSourceLister;
};

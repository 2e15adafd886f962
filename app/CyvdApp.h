#pragma once

#include "app/CMainFrame.h"
#include "platform/CString.h"
#include "platform/VersionBlock.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The application: start-up, the first run, and the end of the process.
class CyvdApp
{
public:
    // The program's first step: the process's arguments copied for the run, then every repository password
    // in them overwritten in the arguments' own memory, which other local users read in the process list.
    static std::vector<std::string> TakeArguments(int argc, char** argv);

    // The process's arguments, program path first.
    explicit CyvdApp(std::vector<std::string> processArguments, const Quorvelant::Platform::VersionBlock* versionBlock =
                                                                    &Quorvelant::Platform::GetModuleVersionBlock());
    ~CyvdApp();
    CyvdApp(const CyvdApp&) = delete;
    CyvdApp& operator=(const CyvdApp&) = delete;

    // Start-up through the first run. False when the application cannot start; it then ends at once.
    bool InitInstance();
    // The message loop: carries out the close request of the run, then ends.
    int Run();
    // The process exit code.
    int ExitInstance();
    // Help, About: the version and build of the program, over the results list.
    void OnAppAbout();
    // InitInstance, then Run, or ExitInstance when start-up failed.
    int WinMain();

    // The per-user settings key, kept as a folder of the user's configuration folder.
    void SetRegistryKey(const CString& key);
    const CString& GetRegistryKey() const { return registryKey; }
    const std::optional<std::string>& GetSettingsFolder() const { return settingsFolder; }

    CMainFrame* GetMainWnd() const { return mainFrame.get(); }
    const CString& GetCommandLine() const { return commandLine; }

private:
    // The message loop of a frame on the terminal: File New (F2), About (F1), scrolling, Exit (F10).
    void RunTerminal(CMainFrame& frame);
    // Destroys the frame, after taking it away from the stop's reporting.
    void ReleaseFrame();

    std::vector<std::string> arguments;
    CString commandLine;
    const Quorvelant::Platform::VersionBlock* versionBlock;
    std::unique_ptr<CMainFrame> mainFrame;
    CString registryKey;
    std::optional<std::string> settingsFolder;
    int quitCode = 0;
};

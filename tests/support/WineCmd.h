#pragma once

// What the tests that run generated batch files through Wine's cmd share: the checks that Wine, the Winelib
// bridge and the run's prefix are there, and the process variables that make ComSpec name Wine's cmd.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

inline constexpr const char* WineBridgeFolder = YVD_BINARY_DIR "/tests/support/wine-bin";

// A Linux path as Wine's programs see it: "Z:" is "/" in every prefix.
inline std::string WindowsPath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return "Z:" + path;
}

// Why batch files cannot run through Wine here, or empty when they can.
inline std::string WineCmdMissing()
{
    if (std::system("command -v wine >/dev/null 2>&1") != 0)
        return "Wine is not installed (tools/install-deps.sh installs it)";
    if (!std::filesystem::exists(std::string(WineBridgeFolder) + "/sqlcmd.exe"))
        return "the Winelib bridge was not built (winegcc missing at configure time)";
    if (!std::getenv("WINEPREFIX"))
        return "no Wine prefix for this run: run the tests under tools/test-env.sh";
    return {};
}

// Prepares the run's prefix (once) and points ComSpec at Wine's cmd, whose bridge programs start the
// stand-ins of standInFolder; false when the prefix cannot be prepared.
inline bool UseWineCmd(const char* standInFolder)
{
    if (std::system("'" YVD_SOURCE_DIR "/tools/wine-prefix.sh'") != 0)
        return false;
    ::setenv("ComSpec", YVD_SOURCE_DIR "/tests/support/wine/wine-comspec", 1);
    ::setenv("STANDIN_LINUX_DIR", standInFolder, 1);
    ::setenv("WINEPATH", WindowsPath(WineBridgeFolder).c_str(), 1);
    return true;
}

#pragma once

// The stand-in command interpreter and load utilities of tests/support/standins: ComSpec names the
// interpreter, the utilities come first on PATH, and each records what it saw in a folder of the test.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline constexpr const char* StandInFolder = YVD_SOURCE_DIR "/tests/support/standins";

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Puts the stand-ins in place for the test's process and its children, and takes them away again.
class StandInUtilities
{
public:
    explicit StandInUtilities(const std::filesystem::path& records) : records(records)
    {
        std::filesystem::create_directories(records);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        ::setenv("PATH", (std::string(StandInFolder) + ":" + savedPath).c_str(), 1);
        ::setenv("ComSpec", (std::string(StandInFolder) + "/interpreter").c_str(), 1);
        ::setenv("STANDIN_DIR", records.c_str(), 1);
        ::unsetenv("STANDIN_EXIT");
        ::unsetenv("STANDIN_ROWS");
        ::unsetenv("STANDIN_HANG");
        ::unsetenv("STANDIN_SAY");
    }
    ~StandInUtilities()
    {
        ::setenv("PATH", savedPath.c_str(), 1);
        for (const char* name :
             {"ComSpec", "STANDIN_DIR", "STANDIN_EXIT", "STANDIN_ROWS", "STANDIN_HANG", "STANDIN_SAY"})
            ::unsetenv(name);
    }
    StandInUtilities(const StandInUtilities&) = delete;
    StandInUtilities& operator=(const StandInUtilities&) = delete;

    static void Answer(int exitCode, const std::string& rows)
    {
        ::setenv("STANDIN_EXIT", std::to_string(exitCode).c_str(), 1);
        ::setenv("STANDIN_ROWS", rows.c_str(), 1);
    }
    // The utilities never end: each writes its pid into hung.<name> and waits.
    static void Hang() { ::setenv("STANDIN_HANG", "1", 1); }
    // The utilities (not FastLoad and MultiLoad) print the text, marked, on their standard output and error.
    static void Say(const std::string& text) { ::setenv("STANDIN_SAY", text.c_str(), 1); }
    // What the stand-in recorded: "argv", "env", "input", "mode", "parameters", "parameters-mode", "queries".
    std::string Record(const std::string& kind, const std::string& utility) const
    {
        return ReadText(records / (kind + "." + utility));
    }
    std::string InterpreterLog() const { return ReadText(records / "interpreter.log"); }

private:
    std::filesystem::path records;
    std::string savedPath;
};

#pragma once

#include "platform/CString.h"

#include <sql.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

// One load action that runs after the load: a program of the six known ones and its destination.
struct LoadAction
{
    CString program;
    CString destinationFolder;
    CString destinationName;
};

// The run's files that the actions move, copy or delete.
struct LoadActionFiles
{
    CString dataFileName;
    // The run's work files: the data file's base name followed by ".*".
    CString workFilePattern;
    int32_t sequence = 0;
};

// The load actions of an object, run after its load. Files are moved, copied and deleted by the program
// itself, with the patterns expanded here: no command interpreter sees a path, so a blank or an "&" in a
// repository value is only a character of a file name. A destination name stays in its folder, and the log
// shows paths with their control characters escaped.
class LoadActions
{
public:
    using Log = std::function<void(const char* message, int level)>;

    LoadActions(const LoadActionFiles& files, Log log);

    // Reads the action rows with the statement on the repository connection; false, logged, when they
    // cannot be read. Rows of unknown programs are skipped.
    bool Read(SQLHDBC connection, const char* statement);
    // Runs the actions in order; each failure is logged and the rest still run. The number that failed.
    int RunAll();
    // Runs one action; false, logged, when it failed.
    bool Run(const LoadAction& action);

    const std::vector<LoadAction>& Actions() const { return actions; }
    void Add(const LoadAction& action) { actions.push_back(action); }

    // The first "$token$" of the text replaced: "SEQUENCE" by the sequence number, any other token by the
    // date and time parts it names (YYYY or YY, MM, DD, HH, MI, SS, always in that order).
    static CString ReplaceFirstDollarToken(const CString& text, int32_t sequence, const std::tm& now);
    // The files a pattern with "*" and "?" in its last part names, sorted.
    static std::vector<CString> ExpandPattern(const CString& pattern);
    // A name of a file in a folder: not empty, not "." or "..", and without a path separator, wildcard or
    // control character.
    static bool IsPlainFileName(const CString& name);

private:
    // The destination of a move or copy: the folder, or the file named in it. Empty, with the reason in
    // refusal, for a name that would leave the folder or is no file name.
    CString Destination(const LoadAction& action, CString& refusal) const;

    LoadActionFiles files;
    Log log;
    std::vector<LoadAction> actions;
};

/*
 * Reads an object's post-load file actions from the repository and carries them out with
 * std::filesystem. Read binds a type column and ten text columns, keeping rows whose first text
 * (column 2) names a known program, with column 3 as folder and column 4 as file name. Run picks
 * the data file or the work-file pattern as source and checks the destination. It then deletes,
 * moves or copies each matched file, turning any failure into a logged false. RunAll counts
 * failures without stopping.
 */
#include "loader/LoadActions.h"

#include "loader/EscapeControlCharacters.h"
#include "loader/OdbcStatement.h"
#include "platform/WorkFile.h"

#include <sqlext.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
constexpr SQLLEN TextBytes = 4001;
constexpr int TextColumns = 10;

// Recursive match of the whole name: "*" tries every split, the empty one and the name's end
// included; "?" takes one character; any other must be equal, case included. "*.txt" against
// "b.txt" fails at "b.txt" and succeeds at ".txt".
bool Matches(const char* pattern, const char* name)
{
    if (*pattern == '\0')
    {
        return *name == '\0';
    }
    if (*pattern == '*')
    {
        for (const char* rest = name;; ++rest)
        {
            if (Matches(pattern + 1, rest))
            {
                return true;
            }
            if (*rest == '\0')
            {
                return false;
            }
        }
    }
    return *name != '\0' && (*pattern == '?' || *pattern == *name) && Matches(pattern + 1, name + 1);
}

bool EndsWithSeparator(const CString& text)
{
    return !text.IsEmpty() && (text[text.GetLength() - 1] == '/' || text[text.GetLength() - 1] == '\\');
}

CString Cut(const CString& text, int length)
{
    return text.GetLength() > length ? text.Left(length) : text;
}

// The copy is a new file, as every file of the run: a file or link that stood at its name (another user's)
// never receives the rows and stays as it is.
void CopyFile(const fs::path& from, const fs::path& to)
{
    std::string error;
    if (!Quorvelant::Platform::CopyToWorkFile(from.string(), to.string(), error))
    {
        throw std::runtime_error("An attempt to copy the file " + from.string() + " has failed. Error: " + error);
    }
}

// A move is a rename; across file systems, a copy and a removal.
void MoveFile(const fs::path& from, const fs::path& to)
{
    // Only a cross-device rename falls back to copy and removal; any other rename error is thrown.
    std::error_code renamed;
    fs::rename(from, to, renamed);
    if (!renamed)
    {
        return;
    }
    if (renamed != std::errc::cross_device_link)
    {
        throw fs::filesystem_error("move", from, to, renamed);
    }
    CopyFile(from, to);
    // The throwing overload: a source that cannot be removed fails the action after its copy
    // already exists.
    fs::remove(from);
}
} // namespace

LoadActions::LoadActions(const LoadActionFiles& files, Log log) : files(files), log(std::move(log)) {}

bool LoadActions::Read(SQLHDBC connection, const char* statementText)
{
    OdbcStatement statement(connection, 256);
    // An allocation failure takes the same logged path as a failed execution, so ExecDirect runs
    // only on a usable statement.
    std::optional<OdbcFailure> failure = statement.AllocationFailure();
    if (!failure)
    {
        failure = statement.ExecDirect(statementText);
    }
    if (failure)
    {
        CString message;
        message.Format("Load action read error. %s", failure->error.message);
        log(message.GetString(), 2);
        return false;
    }
    char type[4] = {};
    SQLLEN typeIndicator = 0;
    // Ten buffers of TextBytes each (40010 bytes) in one zeroed heap block; column c starts at
    // offset c * TextBytes.
    std::unique_ptr<char[]> texts(new char[TextColumns * TextBytes]());
    SQLLEN indicators[TextColumns] = {};
    failure = statement.BindCol(1, SQL_C_CHAR, type, sizeof type, &typeIndicator);
    for (int column = 0; !failure && column < TextColumns; ++column)
    {
        failure = statement.BindCol(static_cast<SQLUSMALLINT>(column + 2), SQL_C_CHAR, texts.get() + column * TextBytes,
                                    TextBytes, &indicators[column]);
    }
    // SQL NULL becomes an empty text, which for the name column means no destination name.
    const auto text = [&](int column) {
        return indicators[column] == SQL_NULL_DATA ? CString() : CString(texts.get() + column * TextBytes);
    };
    // A failure left by binding or by Fetch ends the loop and is logged below as a fetch error.
    while (!failure && statement.Fetch(failure))
    {
        const CString program = text(0);
        static const char* const Known[] = {"move data file", "move all files",   "copy data file",
                                            "copy all files", "delete data file", "delete all files"};
        // Programs must equal a known name exactly, case included; other rows are dropped without
        // a log line.
        if (std::none_of(std::begin(Known), std::end(Known), [&](const char* name) { return program == name; }))
        {
            continue;
        }
        actions.push_back(LoadAction{program, text(1), text(2)});
    }
    if (failure)
    {
        CString message;
        message.Format("Load action fetch error. %s", failure->error.message);
        log(message.GetString(), 2);
        return false;
    }
    return true;
}

CString LoadActions::ReplaceFirstDollarToken(const CString& text, int32_t sequence, const std::tm& now)
{
    const int first = text.Find('$');
    // A lone "$", or one at the very end, leaves the text unchanged.
    if (first < 0 || first == text.GetLength() - 1)
    {
        return text;
    }
    const int second = text.Find('$', first + 1);
    if (second < 0)
    {
        return text;
    }
    // Any token other than SEQUENCE is searched for part names, so an unknown token such as
    // "$FOO$" is removed. Parts come out in fixed order: "$MIHH$" at 9:05 gives "0905", the same
    // as "$HHMI$".
    const CString token = text.Mid(first + 1, second - first - 1);
    CString value;
    if (token == "SEQUENCE")
    {
        value.Format("%d", sequence);
    }
    else
    {
        if (token.Find("YYYY") >= 0)
        {
            value.AppendFormat("%04d", now.tm_year + 1900);
        }
        else if (token.Find("YY") >= 0)
        {
            value.AppendFormat("%02d", now.tm_year + 1900 - 2000);
        }
        if (token.Find("MM") >= 0)
        {
            value.AppendFormat("%02d", now.tm_mon + 1);
        }
        if (token.Find("DD") >= 0)
        {
            value.AppendFormat("%02d", now.tm_mday);
        }
        if (token.Find("HH") >= 0)
        {
            value.AppendFormat("%02d", now.tm_hour);
        }
        if (token.Find("MI") >= 0)
        {
            value.AppendFormat("%02d", now.tm_min);
        }
        if (token.Find("SS") >= 0)
        {
            value.AppendFormat("%02d", now.tm_sec);
        }
    }
    return text.Left(first) + value + text.Mid(second + 1);
}

std::vector<CString> LoadActions::ExpandPattern(const CString& pattern)
{
    const fs::path path(pattern.str());
    const std::string namePattern = path.filename().string();
    std::vector<CString> files;
    std::error_code error;
    // Only the last path part is a pattern. A folder that cannot be read just ends the scan,
    // yielding fewer files or none, which Run reports as no match.
    for (fs::directory_iterator it(path.parent_path(), error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file() && Matches(namePattern.c_str(), name.c_str()))
        {
            files.emplace_back(it->path().string());
        }
    }
    // Byte order keeps the handling of several files in one fixed sequence.
    std::sort(files.begin(), files.end(), [](const CString& a, const CString& b) { return a.str() < b.str(); });
    return files;
}

bool LoadActions::IsPlainFileName(const CString& name)
{
    return !name.IsEmpty() && name != "." && name != ".." && name.str().find_first_of("/\\*?") == std::string::npos
           && !HoldsControlCharacter(name);
}

CString LoadActions::Destination(const LoadAction& action, CString& refusal) const
{
    const CString& name = action.destinationName;
    // The command interpreter's copy and move never made a file with a wildcard or a control character in
    // its name; neither does this.
    if (action.destinationFolder.str().find_first_of("*?") != std::string::npos
        || HoldsControlCharacter(action.destinationFolder))
    {
        refusal.Format("The load action %s is refused: its folder \"%s\" holds a wildcard or control character.",
                       action.program.GetString(), EscapeControlCharacters(action.destinationFolder).GetString());
        return CString();
    }
    CString destination = action.destinationFolder;
    if (!name.IsEmpty())
    {
        if (!EndsWithSeparator(destination))
        {
            destination += "/";
        }
        destination += name;
    }
    // Local time is read at each action, so two actions of one run may see different times.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Folder and name are joined first, so one token may span both. Folder "/out/$SEQ" with name
    // "x$" becomes "/out/$SEQ/x$", whose token "SEQ/x" turns empty, leaving "/out/". Its empty
    // last part is then refused.
    destination = ReplaceFirstDollarToken(destination, files.sequence, local);
    if (!name.IsEmpty())
    {
        // The name as written and the last part of the path its token leaves must both be a file's name.
        const size_t separator = destination.str().find_last_of("/\\");
        const CString last =
            separator == std::string::npos ? destination : destination.Mid(static_cast<int>(separator + 1));
        if (!IsPlainFileName(name) || !IsPlainFileName(last))
        {
            refusal.Format("The load action %s is refused: its file name \"%s\" is not a plain file name.",
                           action.program.GetString(), EscapeControlCharacters(name).GetString());
            return CString();
        }
    }
    return destination;
}

bool LoadActions::Run(const LoadAction& action)
{
    // "all files" programs act on everything the work-file pattern matches, the others on the data
    // file alone. A program starting with neither "delete" nor "move" copies.
    const bool allFiles = action.program.Find("all files") >= 0;
    const CString source = allFiles ? files.workFilePattern : files.dataFileName;
    const bool deletes = action.program.Find("delete") == 0;
    const bool moves = action.program.Find("move") == 0;
    CString refusal;
    const CString destination = deletes ? CString() : Destination(action, refusal);
    // A refused destination fails the action before any file is touched.
    if (!refusal.IsEmpty())
    {
        log(refusal.GetString(), 3);
        log("Unexpected return when issuing the action command.", 9);
        return false;
    }
    const CString description = EscapeControlCharacters((deletes ? CString("del ") : CString(moves ? "move " : "copy "))
                                                        + source + (deletes ? CString() : " " + destination));

    CString message;
    // At most 237 characters of description after the 18-character prefix, so the line stays
    // within 255.
    message.Format("Executing action: %s", Cut(description, 256 - 19).GetString());
    log(message.GetString(), 9);
    try
    {
        // A single file is not checked here; if it is absent, the move, copy or delete fails.
        const std::vector<CString> matched = allFiles ? ExpandPattern(source) : std::vector<CString>{source};
        if (matched.empty())
        {
            throw fs::filesystem_error("no file matches", fs::path(source.str()),
                                       std::make_error_code(std::errc::no_such_file_or_directory));
        }
        // One file may be renamed by its destination; several go into it as a folder.
        const bool intoFolder = !deletes && (matched.size() > 1 || fs::is_directory(destination.str()));
        for (const CString& file : matched)
        {
            const fs::path from(file.str());
            if (deletes)
            {
                // A file already gone makes remove return false, and that counts as a failure.
                if (!fs::remove(from))
                {
                    throw fs::filesystem_error("delete", from,
                                               std::make_error_code(std::errc::no_such_file_or_directory));
                }
                continue;
            }
            const fs::path to =
                intoFolder ? fs::path(destination.str()) / from.filename() : fs::path(destination.str());
            if (moves)
            {
                MoveFile(from, to);
            }
            else
            {
                CopyFile(from, to);
            }
        }
    }
    // A file system's failure, or a copy's.
    catch (const std::runtime_error& error)
    {
        log(EscapeControlCharacters(error.what()).GetString(), 3);
        log("Unexpected return when issuing the action command.", 9);
        return false;
    }
    message.Format("File Action: %s completed", description.GetString());
    log(message.GetString(), 3);
    return true;
}

int LoadActions::RunAll()
{
    int failed = 0;
    // Actions run in the order Read and Add stored them.
    for (const LoadAction& action : actions)
    {
        if (!Run(action))
        {
            ++failed;
        }
    }
    return failed;
}

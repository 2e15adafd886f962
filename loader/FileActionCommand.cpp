/*
 * Builds a POSIX shell command from an export's file-action text in two passes. The connection
 * tokens first become single marker bytes and the file-name tokens are expanded. A scan that
 * tracks shell quoting then swaps each marker for a quoted environment-variable reference, whose
 * value Environment supplies.
 */
#include "loader/FileActionCommand.h"

#include "loader/CLoader.h"
#include "scripts/ExpandFileNamePattern.h"

namespace
{
// Stand-ins for the three tokens while the file-name tokens are expanded: bytes that no token name holds.
constexpr char HostMark = '\x1c';
constexpr char UserMark = '\x1d';
constexpr char PasswordMark = '\x1e';

// Maps a marker byte to its variable name; nullptr marks an ordinary character.
const char* VariableOf(char mark)
{
    switch (mark)
    {
    case HostMark: return FileActionCommand::HostVariable;
    case UserMark: return FileActionCommand::UserVariable;
    case PasswordMark: return FileActionCommand::PasswordVariable;
    default: return nullptr;
    }
}
} // namespace

CString FileActionCommand::Build(const CString& action, int32_t sequence)
{
    // Markers go in first, so the file-name expansion sees marker bytes, never the connection's
    // values.
    const CString marked =
        CLoader::ExpandConnectionTokens(action, CString(HostMark), CString(UserMark), CString(PasswordMark));
    const std::string text = Quorvelant::ExpandFileNamePattern(marked, sequence).str();
    enum class Quote
    {
        None,
        Single,
        Double
    };
    Quote quote = Quote::None;
    std::string command;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char ch = text[i];
        if (const char* variable = VariableOf(ch))
        {
            const std::string reference = std::string("${") + variable + "}";
            switch (quote)
            {
            // Outside quotes the reference is double-quoted, so its value is not split into words.
            // Inside single quotes, where nothing expands, the quote is closed around it:
            // 'a$PASSWORD$b' becomes 'a'"${YVD_ACTION_PASSWORD}"'b'.
            case Quote::None: command += "\"" + reference + "\""; break;
            case Quote::Double: command += reference; break;
            case Quote::Single: command += "'\"" + reference + "\"'"; break;
            }
            continue;
        }
        command += ch;
        if (quote == Quote::Single)
        {
            quote = ch == '\'' ? Quote::None : quote;
        }
        else if (ch == '\\' && i + 1 < text.size() && VariableOf(text[i + 1]) == nullptr)
        {
            command += text[++i];
        }
        else if (ch == '"')
        {
            quote = quote == Quote::Double ? Quote::None : Quote::Double;
        }
        else if (ch == '\'' && quote == Quote::None)
        {
            quote = Quote::Single;
        }
    }
    return CString(command);
}

std::vector<std::string> FileActionCommand::Environment(const CString& host, const CString& user,
                                                        const CString& password)
{
    return {std::string(HostVariable) + "=" + host.str(), std::string(UserVariable) + "=" + user.str(),
            std::string(PasswordVariable) + "=" + password.str()};
}

CString FileActionCommand::MaskPassword(const CString& text, const CString& password)
{
    CString masked = text;
    if (!password.IsEmpty())
    {
        masked.Replace(password.GetString(), "********");
    }
    return masked;
}

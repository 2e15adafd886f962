/*
 * Finds the repository password in a command line and hides it: in the line's text, in the
 * process's own argument memory, or in any other text. SplitWithPositions cuts the line the way
 * the option parser does and keeps each token's source range. FindPasswordPlaces then marks which
 * tokens, or which values after "=", are passwords, and the public functions read, replace or wipe
 * those places. Masking copies the text between replaced ranges verbatim, so spacing and quotes
 * elsewhere survive.
 */
#include "loader/CommandLineMask.h"

#include "commandline/CommandLineArguments.h"
#include "platform/ProcessCommandLine.h"

#include <cctype>
#include <cstring>
#include <string_view>

namespace Quorvelant
{
namespace
{
// One token of the command line, split by the option parser's rules (white space outside double
// quotes; quotes dropped), with the range of the original text it came from.
struct Token
{
    std::string text;
    size_t begin = 0;
    size_t end = 0;
};

// A token's begin is the offset of its first character, opening quote included. Its end is the
// offset of the blank that closed it, or the line's end, so a masked quoted token loses its quotes
// too. Example: `a "b c"` gives "a" over [0,1) and "b c" over [2,7).
std::vector<Token> SplitWithPositions(const std::string& line)
{
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size() && IsCommandLineSpace(line[i]))
    {
        ++i;
    }
    if (i == line.size())
    {
        return tokens;
    }
    Token current;
    current.begin = i;
    bool inQuotes = false;
    // Set when a pair of quotes closes with nothing yet collected, so that `""` still counts as an
    // empty argument at the line's end.
    bool emptyQuoted = false;
    for (; i < line.size(); ++i)
    {
        const char ch = line[i];
        if (ch == '"')
        {
            inQuotes = !inQuotes;
            if (!inQuotes && current.text.empty())
            {
                emptyQuoted = true;
            }
        }
        else if (IsCommandLineSpace(ch) && !inQuotes)
        {
            current.end = i;
            tokens.push_back(current);
            // A run of blanks ends one token only; the next token begins after the last blank of
            // the run.
            while (i + 1 < line.size() && IsCommandLineSpace(line[i + 1]))
            {
                ++i;
            }
            current = Token();
            current.begin = i + 1;
            emptyQuoted = false;
        }
        else
        {
            current.text += ch;
        }
    }
    // An unclosed quote or an empty quoted pair at the end still makes a token; trailing blanks
    // alone do not.
    if (!current.text.empty() || inQuotes || emptyQuoted)
    {
        current.end = line.size();
        tokens.push_back(current);
    }
    return tokens;
}

// True for "-" followed by digits only, such as "-5"; a lone "-" also counts, since the loop then
// checks nothing.
bool LooksLikeNegativeNumber(const std::string& argument)
{
    if (argument.empty() || argument[0] != '-')
    {
        return false;
    }
    for (size_t i = 1; i < argument.size(); ++i)
    {
        if (!std::isdigit(static_cast<unsigned char>(argument[i])))
        {
            return false;
        }
    }
    return true;
}

// The parser accepts any unambiguous abbreviation of a long option; "meta-p" is the shortest that
// names the password.
bool NamesPasswordOption(std::string_view name)
{
    constexpr std::string_view Option = "meta-password";
    // Example: "meta-pass" is long enough and a prefix of "meta-password", so it matches; "meta"
    // is too short, and "meta-x" is not a prefix.
    return name.size() >= 6 && Option.substr(0, name.size()) == name;
}

// Which tokens (and which "--name=value" tokens) carry a password.
struct PasswordPlaces
{
    std::vector<size_t> wholeTokens;
    std::vector<size_t> valueAfterEquals;
};

PasswordPlaces FindPasswordPlaces(const std::vector<Token>& tokens)
{
    PasswordPlaces places;
    // Checked over the whole line first, because the fallback at the end does not depend on where
    // the number stands.
    bool anyNegativeNumber = false;
    for (size_t i = 1; i < tokens.size(); ++i)
    {
        anyNegativeNumber = anyNegativeNumber || LooksLikeNegativeNumber(tokens[i].text);
    }
    size_t positional = 0;
    bool onlyPositional = false;
    for (size_t i = 1; i < tokens.size(); ++i)
    {
        const std::string& text = tokens[i].text;
        if (!onlyPositional && text == "--")
        {
            onlyPositional = true;
            continue;
        }
        if (!onlyPositional && text.size() > 2 && text.compare(0, 2, "--") == 0)
        {
            const size_t equals = text.find('=');
            const std::string_view name =
                std::string_view(text).substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            // Only "--h", "--he", "--hel" and "--help" take no value. Every other long option
            // without "=" swallows the next token, so the password after "--meta-password" is
            // never also counted as a positional value.
            const bool takesValue = !(name.size() <= 4 && std::string_view("help").substr(0, name.size()) == name);
            if (equals != std::string::npos)
            {
                if (NamesPasswordOption(name))
                {
                    places.valueAfterEquals.push_back(i);
                }
            }
            else if (takesValue && i + 1 < tokens.size())
            {
                if (NamesPasswordOption(name))
                {
                    places.wholeTokens.push_back(i + 1);
                }
                ++i;
            }
            continue;
        }
        // Short options, "-x" and negative numbers alike, are passed over and consume nothing.
        if (!onlyPositional && text.size() > 1 && text[0] == '-')
        {
            continue;
        }
        // Example: in "loader repo user secret" the third positional value is token 3, "secret".
        if (++positional == 3)
        {
            places.wholeTokens.push_back(i);
        }
    }
    // A line with a negative number is read as positional throughout.
    if (anyNegativeNumber && tokens.size() > 3)
    {
        places.wholeTokens.push_back(3);
    }
    return places;
}
} // namespace

std::vector<std::string> FindCommandLinePasswords(const std::string& commandLine)
{
    const std::vector<Token> tokens = SplitWithPositions(commandLine);
    const PasswordPlaces places = FindPasswordPlaces(tokens);
    std::vector<std::string> passwords;
    for (size_t index : places.wholeTokens)
    {
        passwords.push_back(tokens[index].text);
    }
    for (size_t index : places.valueAfterEquals)
    {
        const std::string& text = tokens[index].text;
        // The value is everything after the first "=", so "--meta-p=a=b" yields "a=b".
        passwords.push_back(text.substr(text.find('=') + 1));
    }
    return passwords;
}

std::string MaskCommandLinePasswords(const std::string& commandLine)
{
    const std::vector<Token> tokens = SplitWithPositions(commandLine);
    const PasswordPlaces places = FindPasswordPlaces(tokens);
    std::vector<std::string> replacement(tokens.size());
    std::vector<bool> replaced(tokens.size(), false);
    for (size_t index : places.wholeTokens)
    {
        replacement[index] = PasswordMask;
        replaced[index] = true;
    }
    for (size_t index : places.valueAfterEquals)
    {
        const std::string& text = tokens[index].text;
        // The option name and "=" stay visible and only the value becomes the mask:
        // "--meta-pass=secret" becomes "--meta-pass=********".
        replacement[index] = text.substr(0, text.find('=') + 1) + PasswordMask;
        replaced[index] = true;
    }
    std::string masked;
    size_t copied = 0;
    // Places are visited in token order, so copied only moves forward and the gaps between
    // replaced tokens are copied exactly as written.
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        if (replaced[i])
        {
            masked.append(commandLine, copied, tokens[i].begin - copied);
            masked += replacement[i];
            copied = tokens[i].end;
        }
    }
    // Whatever follows the last replaced token, trailing blanks included.
    masked.append(commandLine, copied, std::string::npos);
    return masked;
}

void WipeArgumentPasswords(int argc, char** argv)
{
    // The first byte stays, as "x", so that the process list still shows an argument there; the rest
    // (and the password's length with it) becomes zero bytes.
    const auto wipe = [](char* text) {
        if (*text == '\0')
        {
            return;
        }
        *text = 'x';
        std::memset(text + 1, 0, std::strlen(text + 1));
    };
    const std::vector<std::string> arguments(argv, argv + argc);
    // The places are found in the line the parser reads, whose tokens are the arguments one for one.
    const std::vector<Token> tokens = SplitWithPositions(Platform::JoinCommandLine(arguments));
    const PasswordPlaces places = FindPasswordPlaces(tokens);
    // An index found in the joined line is an argv index only when splitting gives one token per
    // argument, which is what this checks.
    if (tokens.size() == arguments.size())
    {
        for (size_t index : places.wholeTokens)
        {
            wipe(argv[index]);
        }
        for (size_t index : places.valueAfterEquals)
        {
            // An argument without "=" is left as it is.
            if (char* equals = std::strchr(argv[index], '='))
            {
                wipe(equals + 1);
            }
        }
        return;
    }
    // Not one for one (not expected): every argument that is a password, or ends in one after "=", goes.
    const std::vector<std::string> passwords = FindCommandLinePasswords(Platform::JoinCommandLine(arguments));
    // Argument 0, the program, is never compared.
    for (int i = 1; i < argc; ++i)
    {
        for (const std::string& password : passwords)
        {
            char* equals = std::strchr(argv[i], '=');
            if (!password.empty() && password == argv[i])
            {
                wipe(argv[i]);
            }
            else if (!password.empty() && equals != nullptr && password == equals + 1)
            {
                wipe(equals + 1);
            }
        }
    }
}

std::string MaskPasswordsInText(const std::string& text, const std::vector<std::string>& passwords)
{
    std::string masked = text;
    for (const std::string& password : passwords)
    {
        if (password.empty())
        {
            continue;
        }
        // The search resumes after the inserted mask, so a password that occurs inside the mask
        // itself, such as "*", is not found again in what was just written.
        for (size_t at = masked.find(password); at != std::string::npos;
             at = masked.find(password, at + std::char_traits<char>::length(PasswordMask)))
        {
            masked.replace(at, password.size(), PasswordMask);
        }
    }
    return masked;
}
} // namespace Quorvelant

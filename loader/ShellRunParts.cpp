#include "loader/ShellRunParts.h"

#include "scripts/FormatUnixVariableValue.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

namespace
{
// The programs that run what their arguments name: the shells, the launchers, and every word of the shell's
// own that runs a command or a script file from its arguments.
constexpr const char* Launchers[] = {"sh",      "bash",   "dash",    "ksh",     "zsh",   "csh",   "tcsh",
                                     "busybox", "env",    "exec",    "command", "eval",  "nohup", "nice",
                                     "timeout", "xargs",  "setsid",  "stdbuf",  "sudo",  "su",    "time",
                                     ".",       "source", "builtin", "trap",    "coproc"};
// The interpreters that run a script or program text that their first operand or an option names. Their options
// are read as clusters of letters: one that takes an argument takes the rest of its word, or the next word where
// it ends the word; "--name" takes the next word unless it holds "=". Where an option's argument is the program,
// the first operand is data; a program letter counts only as the first of its word, since a letter before it may
// take the rest of the word ("perl -Mre").
struct Interpreter
{
    const char* name;
    // The option letters that take an argument.
    const char* withArgument;
    // Those whose argument is the program: its text, file or module.
    const char* givesProgram;
    // Every option, a whole word, takes the next word.
    bool wordOptions = false;
};
constexpr Interpreter Interpreters[] = {
    {"python", "cmWXQ", "cm"}, // -Q: python2
    // Its other letters with an argument take only the rest of their word.
    {"perl", "eEI", "eE"},
    {"ruby", "eIrCE", "e"},
    // -p is read as a flag: its code, the next word, is then the first operand; "-pe" so reads right.
    {"node", "erC", "e"},
    {"nodejs", "erC", "e"},
    {"php", "cdfrztBRFE", "rf"},
    {"awk", "fvFeilEW", "fe"},
    {"gawk", "fvFeilEW", "fe"},
    {"mawk", "fvFeilEW", "fe"},
    {"nawk", "fvFeilEW", "fe"},
    // -e runs before the script, which is still the first operand; so does expect's -c.
    {"lua", "el", ""},
    {"expect", "bcDf", "bf"},
    {"Rscript", "e", "e"},
    // Its one option, "-encoding", takes the next word.
    {"tclsh", "", "", true},
};

// The interpreter that a program's name (without its folder) names: the name, or one with a version after it
// ("python3.11", "perl5.36.0").
const Interpreter* FindInterpreter(const std::string& name)
{
    for (const Interpreter& interpreter : Interpreters)
    {
        const size_t length = std::strlen(interpreter.name);
        if (name.compare(0, length, interpreter.name) == 0
            && (name.size() == length || std::isdigit(static_cast<unsigned char>(name[length])) != 0))
        {
            return &interpreter;
        }
    }
    return nullptr;
}

// The words of a command whose program is an interpreter, as it reads them: options and their arguments, then
// the first operand.
class InterpreterWords
{
public:
    InterpreterWords(const Interpreter& interpreter, std::string name, size_t begin, size_t end)
        : options(interpreter), name(std::move(name)), programBegin(begin), optionsEnd(end)
    {
    }

    // A word after the program (its text from begin to end), without its quotes.
    void Read(const std::string& word, size_t begin, size_t end)
    {
        if (operandSeen)
        {
            return;
        }
        if (std::exchange(argumentNext, false))
        {
            optionsEnd = end;
            return;
        }
        if (!optionsEnded && word.size() > 1 && word[0] == '-')
        {
            optionsEnd = end;
            optionsEnded = word == "--";
            argumentNext = !optionsEnded && TakesNextWord(word);
            return;
        }
        operandSeen = true;
        operandBegin = begin;
        operandEnd = end;
        scriptFromInput = word == "-";
    }

    // The parts of the command (from start to end) where a value would be run: the options and the script, the
    // whole command where the script is read from standard input, and the data word after an option's program.
    void AddParts(size_t start, size_t end, std::vector<ShellRunPart>& parts) const
    {
        if (programGiven)
        {
            parts.push_back({programBegin, optionsEnd, ShellRunKind::AfterLauncher, name});
            // After "--" it is data, whatever it holds.
            if (operandSeen && !optionsEnded)
            {
                parts.push_back({operandBegin, operandEnd, ShellRunKind::FirstOperand, name});
            }
        }
        else if (!operandSeen || scriptFromInput)
        {
            parts.push_back({start, end, ShellRunKind::AfterLauncher, name});
        }
        else
        {
            parts.push_back({programBegin, operandEnd, ShellRunKind::AfterLauncher, name});
        }
    }

private:
    // Whether the option word leaves the next word to its argument (and notes a program that it gives).
    bool TakesNextWord(const std::string& word)
    {
        if (word[1] == '-' || options.wordOptions)
        {
            return word.find('=') == std::string::npos;
        }
        for (size_t letter = 1; letter < word.size(); ++letter)
        {
            if (word[letter] != '\0' && std::strchr(options.withArgument, word[letter]) != nullptr)
            {
                programGiven = programGiven || (letter == 1 && std::strchr(options.givesProgram, word[1]) != nullptr);
                return letter + 1 == word.size();
            }
        }
        return false;
    }

    const Interpreter& options;
    std::string name;
    size_t programBegin;
    size_t optionsEnd;
    bool argumentNext = false;
    bool optionsEnded = false;
    bool programGiven = false;
    bool operandSeen = false;
    size_t operandBegin = 0;
    size_t operandEnd = 0;
    bool scriptFromInput = false;
};

// The words that may stand before a command's program.
constexpr const char* ReservedWords[] = {"!", "{", "if", "then", "else", "elif", "do", "while", "until"};

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// An unquoted character that ends a word. "&>" ends a command: so a POSIX shell reads it ("&" and ">"), which
// finds more parts than bash's redirection.
bool EndsWord(char ch)
{
    return ch != '\0' && std::strchr(" \t\n;&|()<>", ch) != nullptr;
}

bool IsListed(std::span<const char* const> list, const std::string& word)
{
    return std::any_of(list.begin(), list.end(), [&](const char* listed) { return word == listed; });
}

// NAME=... or NAME+=..., as written.
bool IsAssignment(const std::string& word)
{
    const size_t equals = word.find('=');
    if (equals == std::string::npos)
    {
        return false;
    }
    const size_t nameEnd = equals > 0 && word[equals - 1] == '+' ? equals - 1 : equals;
    return Quorvelant::IsShellVariableName(word.substr(0, nameEnd).c_str());
}

// What a word's pattern holds in place of a character that the shell does not read as a pattern's or a brace
// list's own: one that is quoted, after a backslash, or part of an expansion.
constexpr char NotAPattern = '\0';

// Whether bash expands the word's pattern (see ScanWord) into file names or a brace list: an unquoted "*", "?",
// "[" with a "]" after it, or "{" ... "}" with a "," or ".." between.
bool ExpandsAsPattern(const std::string& pattern)
{
    const size_t bracket = pattern.find('[');
    if (pattern.find_first_of("*?") != std::string::npos
        || (bracket != std::string::npos && pattern.find(']', bracket) != std::string::npos))
    {
        return true;
    }
    const size_t open = pattern.find('{');
    const size_t close = pattern.rfind('}');
    if (open == std::string::npos || close == std::string::npos || close < open)
    {
        return false;
    }
    const std::string inside = pattern.substr(open, close - open);
    return inside.find(',') != std::string::npos || inside.find("..") != std::string::npos;
}

void ScanList(const std::string& text, size_t& at, char closer, std::vector<ShellRunPart>& parts);
void ScanWord(const std::string& text, size_t& at, std::string& unquoted, std::vector<ShellRunPart>& parts,
              char closer = '\0', std::string* pattern = nullptr);

// A substitution that opens with two characters ("$(", "<(", ">(") and ends at its ")". "$((" reads on as a
// subshell inside: its parentheses balance all the same.
void ScanParenthesized(const std::string& text, size_t& at, std::vector<ShellRunPart>& parts)
{
    const size_t begin = at;
    at += 2;
    ScanList(text, at, ')', parts);
    at = std::min(at + 1, text.size());
    parts.push_back({begin, at, ShellRunKind::Substitution, {}});
}

// A "$" or a backquote at the position and what it opens, up to its end.
void ScanExpansion(const std::string& text, size_t& at, std::string& unquoted, std::vector<ShellRunPart>& parts)
{
    const size_t begin = at;
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    if (text[at] == '`')
    {
        for (++at; at < text.size() && text[at] != '`'; ++at)
        {
            at += text[at] == '\\' ? 1 : 0;
        }
        at = std::min(at + 1, text.size());
        parts.push_back({begin, at, ShellRunKind::Substitution, {}});
    }
    else if (next == '(')
    {
        ScanParenthesized(text, at, parts);
    }
    else if (next == '{')
    {
        std::string ignored;
        at += 2;
        ScanWord(text, at, ignored, parts, '}');
        at = std::min(at + 1, text.size());
    }
    else
    {
        ++at;
    }
    unquoted += text.substr(begin, at - begin);
}

// From after an opening double quote to after its closing one.
void ScanDoubleQuoted(const std::string& text, size_t& at, std::string& unquoted, std::vector<ShellRunPart>& parts)
{
    while (at < text.size() && text[at] != '"')
    {
        const char ch = text[at];
        if (ch == '$' || ch == '`')
        {
            ScanExpansion(text, at, unquoted, parts);
        }
        else if (ch == '\\' && at + 1 < text.size() && std::strchr("$`\"\\\n", text[at + 1]) != nullptr)
        {
            unquoted += text[at + 1];
            at += 2;
        }
        else
        {
            unquoted += ch;
            ++at;
        }
    }
    at = std::min(at + 1, text.size());
}

// One word from its first character (with a closer: the inside of "${...}", up to its "}", which is left
// unread); unquoted receives it without its quotes and backslashes, pattern (when given) its unquoted characters
// with NotAPattern in place of each other part.
void ScanWord(const std::string& text, size_t& at, std::string& unquoted, std::vector<ShellRunPart>& parts, char closer,
              std::string* pattern)
{
    while (at < text.size() && (closer == '\0' ? !EndsWord(text[at]) : text[at] != closer))
    {
        const char ch = text[at];
        if (pattern != nullptr)
        {
            *pattern += ch == '\\' || ch == '\'' || ch == '"' || ch == '$' || ch == '`' ? NotAPattern : ch;
        }
        if (ch == '\\')
        {
            unquoted += text.substr(at + 1, 1);
            at = std::min(at + 2, text.size());
        }
        else if (ch == '\'')
        {
            const size_t close = text.find('\'', at + 1);
            const size_t end = close == std::string::npos ? text.size() : close;
            unquoted += text.substr(at + 1, end - at - 1);
            at = std::min(end + 1, text.size());
        }
        else if (ch == '"')
        {
            ++at;
            ScanDoubleQuoted(text, at, unquoted, parts);
        }
        else if (ch == '$' || ch == '`')
        {
            ScanExpansion(text, at, unquoted, parts);
        }
        else
        {
            unquoted += ch;
            ++at;
        }
    }
}

// One simple command, up to the operator that ends it.
void ScanCommand(const std::string& text, size_t& at, std::vector<ShellRunPart>& parts)
{
    const size_t start = at;
    bool programSeen = false;
    bool redirectionTarget = false;
    std::string launcher;
    std::optional<InterpreterWords> interpreter;
    while (at < text.size())
    {
        const char ch = text[at];
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (IsBlank(ch))
        {
            ++at;
        }
        else if (ch == '#' && (at == start || IsBlank(text[at - 1])))
        {
            at = std::min(text.find('\n', at), text.size());
        }
        else if ((ch == '<' || ch == '>') && next == '(')
        {
            ScanParenthesized(text, at, parts);
        }
        else if (ch == '<' || ch == '>')
        {
            while (at < text.size() && text[at] != '\0' && std::strchr("<>&|-", text[at]) != nullptr)
            {
                ++at;
            }
            redirectionTarget = true;
        }
        else if (EndsWord(ch))
        {
            break;
        }
        else
        {
            const size_t begin = at;
            std::string unquoted, pattern;
            ScanWord(text, at, unquoted, parts, '\0', &pattern);
            const std::string written = text.substr(begin, at - begin);
            const bool fileNumber = at < text.size() && (text[at] == '<' || text[at] == '>')
                                    && written.find_first_not_of("0123456789") == std::string::npos;
            if (std::exchange(redirectionTarget, false) || fileNumber)
            {
                continue;
            }
            if (programSeen)
            {
                if (interpreter)
                {
                    interpreter->Read(unquoted, begin, at);
                }
                continue;
            }
            if (IsListed(ReservedWords, written) || IsAssignment(written))
            {
                continue;
            }
            programSeen = true;
            parts.push_back({begin, at, ShellRunKind::Program, {}});
            const std::string name = unquoted.substr(unquoted.rfind('/') + 1);
            if (ExpandsAsPattern(pattern))
            {
                launcher = unquoted;
            }
            else if (IsListed(Launchers, name) || name.find_first_of("$`") != std::string::npos)
            {
                launcher = name;
            }
            else if (const Interpreter* found = FindInterpreter(name))
            {
                interpreter.emplace(*found, name, begin, at);
            }
        }
    }
    if (!launcher.empty())
    {
        parts.push_back({start, at, ShellRunKind::AfterLauncher, launcher});
    }
    else if (interpreter)
    {
        interpreter->AddParts(start, at, parts);
    }
}

// The commands up to the closer (")" of a subshell or a substitution; none: to the end of the text), which is
// left unread.
void ScanList(const std::string& text, size_t& at, char closer, std::vector<ShellRunPart>& parts)
{
    while (at < text.size())
    {
        const char ch = text[at];
        if (closer != '\0' && ch == closer)
        {
            return;
        }
        if (ch == '(')
        {
            ++at;
            ScanList(text, at, ')', parts);
            at = std::min(at + 1, text.size());
        }
        else if (IsBlank(ch) || std::strchr(";&|\n)", ch) != nullptr)
        {
            ++at;
        }
        else
        {
            ScanCommand(text, at, parts);
        }
    }
}
} // namespace

std::vector<ShellRunPart> FindShellRunParts(const std::string& command)
{
    std::vector<ShellRunPart> parts;
    size_t at = 0;
    ScanList(command, at, '\0', parts);
    return parts;
}

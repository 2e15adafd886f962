#include "loader/SshArguments.h"

#include "loader/ShellRunParts.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace
{
// The options of ssh that take an argument, in the rest of their word or as the next word (OpenSSH 9.2 on
// this machine). A letter not listed is read as a flag: should ssh take an argument for it after all, the
// words after it count as the destination and the remote command, whose values are only held tighter.
constexpr const char* OptionsWithArgument = "BbcDEeFIiJLlmOopQRSWw";

// The "-o" keywords whose value is a command that is run (its first word names the program), and those whose
// value goes into one (%h, %k, %r, %n, the jump host's command); the options with such a value: the login and
// the jump hosts.
constexpr const char* CommandKeywords[] = {"ProxyCommand", "LocalCommand", "RemoteCommand", "KnownHostsCommand"};
constexpr const char* ShellKeywords[] = {"HostName", "HostKeyAlias", "User", "ProxyJump"};
constexpr const char* ShellOptions = "lJ";

// The options and "-o" keywords whose value names a file that the client reads as its configuration, runs or
// loads as code, or writes its log to.
constexpr const char* FileKeywords[] = {"Include", "PKCS11Provider", "SecurityKeyProvider", "XAuthLocation"};
constexpr const char* FileOptions = "EFI";

// The words of a command line: blanks and tabs separate them, double quotes group blanks into one.
std::vector<std::string> SplitCommandLine(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char ch : line)
    {
        if (ch == '"')
        {
            quoted = !quoted;
            inWord = true;
        }
        else if ((ch == ' ' || ch == '\t') && !quoted)
        {
            if (inWord)
            {
                words.push_back(word);
            }
            word.clear();
            inWord = false;
        }
        else
        {
            word += ch;
            inWord = true;
        }
    }
    if (inWord)
    {
        words.push_back(word);
    }
    return words;
}

// The keyword of an "-o" argument as ssh reads it: a word ends at a blank, "=" or a double quote (a double
// quote reads on to the next one), and a first word left empty, where the text begins with such a character,
// gives way to the second. value, when given, receives the rest: the keyword's value.
std::string ConfigKeyword(const std::string& text, std::string* value = nullptr)
{
    static const char* const Blanks = " \t\r\n";
    size_t start = 0;
    for (int word = 0; word < 2 && start < text.size(); ++word)
    {
        const size_t end = text.find_first_of(" \t\r\n=\"", start);
        if (end == std::string::npos)
        {
            return text.substr(start);
        }
        std::string keyword = text.substr(start, end - start);
        if (text[end] == '"')
        {
            const size_t close = text.find('"', end + 1);
            if (close == std::string::npos)
            {
                return std::string();
            }
            keyword += text.substr(end + 1, close - end - 1);
            start = text.find_first_not_of(Blanks, close + 1);
        }
        else
        {
            start = text.find_first_not_of(Blanks, end + 1);
            // One "=" between the keyword and its value, blanks or not around it.
            if (text[end] != '=' && start != std::string::npos && text[start] == '=')
            {
                start = text.find_first_not_of(Blanks, start + 1);
            }
        }
        if (!keyword.empty())
        {
            if (value != nullptr && start != std::string::npos)
            {
                *value = text.substr(start);
            }
            return keyword;
        }
    }
    return std::string();
}

// The first word of a command as a shell splits it, as written (quotes and a backslash keep a blank inside
// the word): the program that the command runs.
std::string ProgramWord(const std::string& command)
{
    std::string word;
    char quote = 0;
    for (size_t at = command.find_first_not_of(" \t"); at < command.size(); ++at)
    {
        const char ch = command[at];
        if (quote == 0 && (ch == ' ' || ch == '\t'))
        {
            break;
        }
        word += ch;
        if (ch == quote)
        {
            quote = 0;
        }
        else if (quote == 0 && (ch == '\'' || ch == '"'))
        {
            quote = ch;
        }
        else if (ch == '\\' && quote != '\'' && at + 1 < command.size())
        {
            word += command[++at];
        }
    }
    return word;
}

// The length of the word's "-" and option letters, up to and with the first letter that takes an argument
// (given back in withArgument, else 0).
int OptionLetters(const CString& word, char& withArgument)
{
    withArgument = 0;
    int letters = 1;
    while (letters < word.GetLength() && withArgument == 0)
    {
        const char letter = word[letters++];
        if (std::strchr(OptionsWithArgument, letter) != nullptr)
        {
            withArgument = letter;
        }
    }
    return letters;
}

bool IsKeywordOf(std::span<const char* const> keywords, const std::string& keyword)
{
    for (const char* listed : keywords)
    {
        if (CString(keyword).CompareNoCase(listed) == 0)
        {
            return true;
        }
    }
    return false;
}

using ReplaceTokens = std::function<bool(CString&, Quorvelant::ScriptValueCheck&)>;

// Whether a program may read the shell word as an option, or the next word in its place: without its quotes
// and backslashes, it begins with "-" or is empty.
bool MayReadAsOption(const CString& word)
{
    const std::string text = word.str();
    const size_t first = text.find_first_not_of("'\"\\");
    return first == std::string::npos || text[first] == '-';
}

CString Refusal(const CString& owner, const CString& reason)
{
    CString refusal;
    refusal.Format("The SSH command of %s is refused: a token's value would %s; the client is not started.",
                   Quorvelant::PrintableText(owner).GetString(), reason.GetString());
    return refusal;
}

// Whether a token's value in a command that a shell parses would be run as a command where ProgramWord does
// not see it: inside a command substitution, as a later command's program, behind a shell or a launcher, in an
// interpreter's options or script, or as an option that an interpreter reads after the program text of one.
// The command is the words joined with blanks, as the shell reads them, each named in reason by its argument
// as written (shown). The shell's structure is the written text's (a value there holds only plain
// characters); each such part of a word is replaced alone to find a token in it, so a token whose name
// reaches across a blank, a quote or an operator goes unseen. False when replace fails.
bool FindRunToken(const CString& owner, const std::vector<std::string>& words, const std::vector<CString>& shown,
                  const ReplaceTokens& replace, CString& reason)
{
    std::string command;
    std::vector<size_t> starts;
    for (const std::string& word : words)
    {
        command += starts.empty() ? "" : " ";
        starts.push_back(command.size());
        command += word;
    }
    // Parts nest: a substitution is named before the program inside it, a program before its launcher.
    const std::vector<ShellRunPart> parts = FindShellRunParts(command);
    for (const ShellRunKind kind :
         {ShellRunKind::Substitution, ShellRunKind::Program, ShellRunKind::AfterLauncher, ShellRunKind::FirstOperand})
    {
        for (const ShellRunPart& part : parts)
        {
            for (size_t index = 0; index < words.size() && part.kind == kind; ++index)
            {
                const size_t begin = std::max(part.begin, starts[index]);
                const size_t end = std::min(part.end, starts[index] + words[index].size());
                const CString written(begin < end ? command.substr(begin, end - begin).c_str() : "");
                CString replaced = written;
                Quorvelant::ScriptValueCheck unused(owner, "SSH command");
                if (!written.IsEmpty() && !replace(replaced, unused))
                {
                    return false;
                }
                if (replaced == written
                    || (kind == ShellRunKind::FirstOperand && (!MayReadAsOption(replaced) || MayReadAsOption(written))))
                {
                    continue;
                }
                if (kind == ShellRunKind::FirstOperand)
                {
                    reason = "make a word of its argument " + shown[index]
                             + " begin with \"-\" or vanish, where an interpreter ("
                             + Quorvelant::PrintableText(part.launcher.c_str())
                             + ") would read an option after its program text";
                }
                else if (kind == ShellRunKind::Program)
                {
                    reason = "choose the program that its argument " + shown[index] + " runs";
                }
                else
                {
                    reason = "be run as a command in its argument " + shown[index] + ", "
                             + (kind == ShellRunKind::Substitution
                                    ? CString("inside a command substitution")
                                    : "after a shell or a launcher (" + Quorvelant::PrintableText(part.launcher.c_str())
                                          + ")");
                }
                return true;
            }
        }
    }
    return true;
}
} // namespace

bool BuildSshArguments(const CString& owner, const std::string& commandLine, const ReplaceTokens& replace,
                       std::vector<std::string>& arguments, CString& refusal)
{
    arguments.clear();
    refusal.Empty();
    // As ssh reads its words: options, the destination, options again (unless "--" came first), then the
    // remote command, which the host's shell parses.
    bool destination = false;
    bool optionsEnded = false;
    bool command = false;
    bool programWordSeen = false;
    char optionOfNextWord = 0;
    // The remote command's words as written and as a message shows them: ssh joins them with blanks.
    std::vector<std::string> remoteWords;
    std::vector<CString> remoteShown;
    const std::vector<std::string> words = SplitCommandLine(commandLine);
    for (size_t index = 0; index < words.size(); ++index)
    {
        const CString written(words[index].c_str());
        const CString shown = Quorvelant::PrintableText(written);
        CString argument = written;
        Quorvelant::ScriptValueCheck check(owner, "SSH command");
        check.RefuseShellCharacters("the argument " + shown);
        if (!replace(argument, check))
        {
            return false;
        }
        CString reason;
        if (argument.Left(1) == "-" && written.Left(1) != "-")
        {
            reason = "make its argument " + shown + " begin with \"-\", which the client would read as an option";
        }
        else if (Quorvelant::FindControlCharacter(argument, true) >= 0
                 && Quorvelant::FindControlCharacter(written, true) < 0)
        {
            reason = "make its argument " + shown + " hold a control character";
        }

        // Every word after the destination counts as the remote command's, options or not.
        bool shellReads = destination;
        bool choosesProgram = false;
        CString optionArgument, writtenOptionArgument;
        char argumentOf = 0;
        if (index == 0)
        {
            // The program: started as it is named, no shell reads it; a value never chooses it.
            if (argument != written && reason.IsEmpty())
            {
                reason = "choose the program of its argument " + shown;
            }
        }
        else if (optionOfNextWord != 0)
        {
            argumentOf = optionOfNextWord;
            optionArgument = argument;
            writtenOptionArgument = written;
            optionOfNextWord = 0;
        }
        else if (!command && !optionsEnded && argument.Left(1) == "-" && argument != "-")
        {
            char withArgument = 0;
            const int letters = OptionLetters(argument, withArgument);
            // The options are the author's: a value may stand in an option's argument only.
            if (written.Left(letters) != argument.Left(letters) && reason.IsEmpty())
            {
                reason = "choose the option of its argument " + shown;
            }
            if (argument == "--")
            {
                optionsEnded = true;
                command = destination;
            }
            else if (withArgument != 0 && letters == argument.GetLength())
            {
                optionOfNextWord = withArgument;
            }
            else if (withArgument != 0)
            {
                argumentOf = withArgument;
                optionArgument = argument.Mid(letters);
                writtenOptionArgument = written.Mid(letters);
            }
        }
        else if (!destination)
        {
            // ssh puts the destination's host and user into its commands (%h, %n, %r).
            destination = true;
            command = optionsEnded;
            shellReads = true;
        }
        else
        {
            command = true;
            // The remote command's first word names the program that the host runs.
            choosesProgram = !programWordSeen && ProgramWord(argument.str()) != ProgramWord(written.str());
            programWordSeen = true;
            remoteWords.push_back(words[index]);
            remoteShown.push_back(shown);
        }
        bool namesFile = false;
        if (argumentOf == 'o')
        {
            std::string value, writtenValue;
            const std::string keyword = ConfigKeyword(optionArgument.str(), &value);
            if (ConfigKeyword(writtenOptionArgument.str(), &writtenValue) != keyword && reason.IsEmpty())
            {
                reason = "choose the option of its argument " + shown;
            }
            const bool runsCommand = IsKeywordOf(CommandKeywords, keyword);
            choosesProgram = choosesProgram || (runsCommand && ProgramWord(value) != ProgramWord(writtenValue));
            if (runsCommand && !choosesProgram && reason.IsEmpty()
                && !FindRunToken(owner, {writtenValue}, {shown}, replace, reason))
            {
                return false;
            }
            shellReads = shellReads || runsCommand || IsKeywordOf(ShellKeywords, keyword);
            namesFile = IsKeywordOf(FileKeywords, keyword);
        }
        else if (argumentOf != 0)
        {
            shellReads = shellReads || std::strchr(ShellOptions, argumentOf) != nullptr;
            namesFile = std::strchr(FileOptions, argumentOf) != nullptr;
        }
        if (choosesProgram && reason.IsEmpty())
        {
            reason = "choose the program that its argument " + shown + " runs";
        }
        if (namesFile && optionArgument != writtenOptionArgument && reason.IsEmpty())
        {
            reason = "choose the file of its argument " + shown
                     + ", which the client reads as its configuration, runs or loads as code, or writes its log to";
        }

        if (!reason.IsEmpty())
        {
            refusal = Refusal(owner, reason);
            return false;
        }
        if (shellReads && !check.Passed())
        {
            refusal = check.Refusal();
            return false;
        }
        arguments.push_back(argument.GetString());
    }
    CString reason;
    if (!FindRunToken(owner, remoteWords, remoteShown, replace, reason))
    {
        return false;
    }
    if (!reason.IsEmpty())
    {
        refusal = Refusal(owner, reason);
        return false;
    }
    return true;
}

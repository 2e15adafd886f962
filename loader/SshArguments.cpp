#include "loader/SshArguments.h"

#include "scripts/ScriptValueCheck.h"

namespace
{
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
} // namespace

bool BuildSshArguments(const std::string& commandLine, const std::function<bool(CString&)>& replace,
                       std::vector<std::string>& arguments, CString& refusal)
{
    arguments.clear();
    refusal.Empty();
    for (const std::string& word : SplitCommandLine(commandLine))
    {
        const CString written(word.c_str());
        CString argument = written;
        if (!replace(argument))
        {
            return false;
        }
        const char* reason = nullptr;
        if (argument.Left(1) == "-" && written.Left(1) != "-")
        {
            reason = "begin with \"-\", which the client would read as an option";
        }
        else if (Quorvelant::FindControlCharacter(argument, true) >= 0
                 && Quorvelant::FindControlCharacter(written, true) < 0)
        {
            reason = "hold a control character";
        }
        if (reason != nullptr)
        {
            refusal.Format("a token's value would make its argument %s %s",
                           Quorvelant::PrintableText(written).GetString(), reason);
            return false;
        }
        arguments.push_back(argument.GetString());
    }
    return true;
}

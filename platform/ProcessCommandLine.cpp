/*
 * Joins the arguments into one line separated by single spaces, dropping every double quote and
 * quoting any argument that is empty or holds white space.
 */
#include "platform/ProcessCommandLine.h"

#include <cstring>

namespace Quorvelant::Platform
{
std::string JoinCommandLine(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments)
    {
        std::string text;
        bool needsQuotes = false;
        for (char ch : argument)
        {
            if (ch == '"')
                continue;
            // For a zero byte, strchr would match the set's own terminator, so zero is excluded
            // first.
            if (ch != '\0' && std::strchr(" \t\n\v\f\r", ch))
                needsQuotes = true;
            text += ch;
        }
        if (text.empty())
            needsQuotes = true;
        if (!line.empty())
            line += ' ';
        line += needsQuotes ? '"' + text + '"' : text;
    }
    return line;
}
} // namespace Quorvelant::Platform

#pragma once

#include <string>
#include <vector>

namespace Quorvelant::Platform
{
// The process's arguments as one command-line text, the form in which the program reads them: arguments
// that are empty or hold white space are put in double quotes. That form has no escape for a double quote,
// so quote characters inside an argument are left out rather than let them swallow the arguments after it.
std::string JoinCommandLine(const std::vector<std::string>& arguments);
} // namespace Quorvelant::Platform

#pragma once

#include <string>
#include <vector>

// The repository password must not be shown where the command line or a parse error is repeated
// (standard output, the run log, standard error).
namespace Quorvelant
{
inline constexpr const char* PasswordMask = "********";

// The values that a command line gives as the repository password, read the ways the option parser
// may read them: after "--meta-password" (or its unambiguous abbreviation, also as "--name=value"),
// and as the third value of a positional line. A value found one way is masked whichever way the
// parser ends up reading the line.
std::vector<std::string> FindCommandLinePasswords(const std::string& commandLine);

// The command line with every password value replaced by the mask; all else stays as written.
std::string MaskCommandLinePasswords(const std::string& commandLine);

// Overwrites every password value of the process's arguments in the arguments' own memory, so that other
// local users do not read it in the process list (/proc/<pid>/cmdline) during the run. Call it once the
// arguments have been copied for the parser.
void WipeArgumentPasswords(int argc, char** argv);

// The text with every occurrence of each password replaced by the mask.
std::string MaskPasswordsInText(const std::string& text, const std::vector<std::string>& passwords);
} // namespace Quorvelant

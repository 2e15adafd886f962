#pragma once

#include "platform/CString.h"

namespace Quorvelant
{
// A text as one single-quoted word of a POSIX shell: every "'" becomes "'\''" and the whole is put between
// "'" and "'", so that the shell takes it as data whatever it holds ("$(...)", backquotes, ";").
CString QuoteForShell(const CString& value);

// The text as it is when a POSIX shell takes it unquoted as one word of data (letters, digits and
// "_./,:@%+=-" only, not empty), else QuoteForShell of it: ordinary names keep their form.
CString QuoteForShellWhereNeeded(const CString& value);

// True for a name that a POSIX shell takes as a variable name: [A-Za-z_][A-Za-z0-9_]*.
bool IsShellVariableName(const CString& name);

// The assignment line of one variable in a Unix script, ending in "\n". An unconditional variable is set to
// the quoted value; a conditional one keeps a value the shell already has, and the repository variables then
// fall back to the matching "DSS_" variable of the host (by the repository's database: DB2, Teradata,
// Oracle).
CString FormatUnixVariableValue(const CString& name, const CString& value, bool unconditional, bool repositoryIsDb2,
                                bool repositoryIsTeradata, bool repositoryIsOracle);
} // namespace Quorvelant

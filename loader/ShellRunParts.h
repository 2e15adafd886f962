#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum class ShellRunKind
{
    // The word that names a command's program.
    Program,
    // A whole command whose program is a shell or a launcher: it runs what its other words name. For an
    // interpreter: its options and its script (its first operand), or the whole command where it reads its
    // script from standard input.
    AfterLauncher,
    // "$(...)", "$((...))", a backquoted command, "<(...)" or ">(...)".
    Substitution,
    // The first operand of an interpreter whose program an option gave: data, unless it begins with "-" or
    // vanishes, when the interpreter reads an option there.
    FirstOperand,
};

// A part of a shell command's text in which a value would be run as a command or name the program of one.
struct ShellRunPart
{
    size_t begin = 0;
    size_t end = 0;
    ShellRunKind kind = ShellRunKind::Program;
    // For AfterLauncher and FirstOperand: the program's name as the shell reads it, without its folder ("sh",
    // "perl"); a word that the shell expands as a pattern or a brace list, whole ("/bin/[s]h").
    std::string launcher;
};

// The parts of the command text (as a POSIX shell or bash parses it: quotes, backslashes, substitutions,
// the operators that start a new command, leading reserved words, assignments and redirections) where a value
// would be run as a command, in the order the shell reads them; they may nest. A program whose name is an
// expansion ("$SHELL") or a word that bash expands into file names or a brace list ("/bin/[s]h", "{,sh}")
// counts as a launcher, since it may name one. Not followed: a here-document's lines count as commands, and a
// case pattern's ")" ends a command or a subshell.
std::vector<ShellRunPart> FindShellRunParts(const std::string& command);

/*
 * Tests how ScriptEnvironment builds its ordered lists of environment variables for Windows and
 * Unix scripts, and how FormatUnixVariableValue turns one variable into a /bin/sh assignment line.
 * The Names helper reduces a list to its names, so a whole group can be compared in order.
 * RunShell writes generated lines to a temporary file and runs them in a real shell, so quoting is
 * checked by an interpreter and not only by string comparison. The tests also check the secret and
 * unconditional flags; the format cases show that unconditional sets a value outright, while a
 * conditional value is only a fallback.
 */
#include "scripts/ScriptEnvironment.h"
#include "scripts/FormatUnixVariableValue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace Quorvelant;

namespace
{
// Keeps the order the environment holds, since each group test asserts the exact sequence of
// names.
std::vector<std::string> Names(const ScriptEnvironment& environment)
{
    std::vector<std::string> names;
    for (const EnvironmentVariable& variable : environment.Variables())
    {
        names.push_back(variable.name.str());
    }
    return names;
}

// Runs the lines in /bin/sh with the given prelude and returns what the last command printed.
std::string RunShell(const std::string& lines)
{
    // Each call writes to the same file name under the test temporary folder, so every run
    // replaces the script of the previous one.
    const std::string path = testing::TempDir() + "/script-environment-test.sh";
    std::FILE* file = std::fopen(path.c_str(), "w");
    EXPECT_NE(file, nullptr);
    std::fputs(lines.c_str(), file);
    std::fclose(file);
    // popen runs the file through /bin/sh, and the loop reads standard output until end of file;
    // standard error is not captured, so only printed text reaches the result.
    std::FILE* pipe = popen(("/bin/sh " + path).c_str(), "r");
    std::string output;
    char buffer[256];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    {
        output.append(buffer, read);
    }
    pclose(pipe);
    return output;
}
} // namespace

// The Windows form gives five ZMX_ entries and the Unix form six DSS_ entries. The Unix form trims
// the trailing dot of the schema argument: "dbo." becomes "dbo" in both DSS_SCHEMA and
// DSS_METABASE, while Windows keeps "dbo." in ZMX_METABASE.
TEST(ScriptEnvironment, DatabaseGroupInBothForms)
{
    ScriptEnvironment windows;
    windows.AddDatabaseVariables(false, "srv", "tdp", "db", "dbo.", "u", "p");
    EXPECT_EQ(Names(windows),
              (std::vector<std::string>{"ZMX_SERVER", "ZMX_DATABASE", "ZMX_METABASE", "ZMX_USER", "ZMX_PWD"}));
    EXPECT_EQ(windows.Variables()[2].value, "dbo.");
    EXPECT_TRUE(windows.Variables()[3].secret);
    EXPECT_TRUE(windows.Variables()[4].unconditional);

    ScriptEnvironment unix;
    unix.AddDatabaseVariables(true, "srv", "tdp", "db", "dbo.", "u", "p");
    EXPECT_EQ(Names(unix), (std::vector<std::string>{"DSS_TDPID", "DSS_DATABASE", "DSS_SCHEMA", "DSS_METABASE",
                                                     "DSS_USER", "DSS_PWD"}));
    EXPECT_EQ(unix.Variables()[2].value, "dbo");
    EXPECT_EQ(unix.Variables()[3].value, "dbo");
    // No Unix database variable is unconditional, so each is written as a fallback and a value
    // already set in the shell wins.
    for (const EnvironmentVariable& variable : unix.Variables())
    {
        EXPECT_FALSE(variable.unconditional) << variable.name.str();
    }
}

TEST(ScriptEnvironment, EmptyGroupsDirectoryAndJob)
{
    ScriptEnvironment unix;
    unix.AddEmptyLoadVariables(true, "u", "p");
    unix.AddEmptyExportVariables(true, "u2", "p2");
    unix.AddDirectoryVariables(true, "/w/", "/bin");
    unix.AddJobVariables(true, 9, 5, "Develop", 7, "obj");
    const auto& v = unix.Variables();
    // The count adds up the groups: 12 load, 16 export, 2 directory and 5 job entries. Index 9
    // falls in the load group, 26 near the end of the export group, 28 and 29 are the directory
    // pair, and 30 begins the job group.
    ASSERT_EQ(v.size(), 12u + 16u + 2u + 5u);
    EXPECT_EQ(v[9].name, "TGT_USER");
    EXPECT_EQ(v[9].value, "u");
    EXPECT_EQ(v[11].value, "32");
    EXPECT_EQ(v[26].name, "SRC_PWD");
    EXPECT_EQ(v[26].value, "p2");
    EXPECT_EQ(v[28].name, "WORKDIR");
    // WORKDIR is assigned outright, while DSS_WORKDIR is only a fallback, so a DSS_WORKDIR already
    // set in the shell survives.
    EXPECT_TRUE(v[28].unconditional);
    EXPECT_EQ(v[29].name, "DSS_WORKDIR");
    EXPECT_FALSE(v[29].unconditional);
    EXPECT_EQ(v[30].name, "SEQ");
    EXPECT_EQ(v[30].value, "9");

    ScriptEnvironment windows;
    windows.AddDirectoryVariables(false, "C:\\w\\", "C:\\bin");
    windows.AddJobVariables(false, 9, 5, "J", 7, "T");
    // On Windows, the directory group puts the bin folder before the work folder, and the job
    // group follows as sequence, job key, job name, task key and task name.
    EXPECT_EQ(Names(windows), (std::vector<std::string>{"ZMX_BINDIR", "ZMX_WORKDIR", "ZMX_SEQUENCE", "ZMX_JOB_KEY",
                                                        "ZMX_JOB_NAME", "ZMX_TASK_KEY", "ZMX_TASK_NAME"}));
}

TEST(FormatUnixVariableValue, Lines)
{
    struct Case
    {
        const char* name;
        const char* value;
        bool unconditional;
        bool db2, teradata, oracle;
        const char* line;
    };
    // Unconditional values are single-quoted, and an embedded quote is closed, escaped and
    // reopened: O'Neil becomes 'O'\''Neil'. Conditional values use ${NAME-...}, so a variable that
    // is set, even to empty, is kept. Some names first fall back to another variable: META_USER to
    // DSS_USER, META_DBID to ORACLE_SID, and META_DB to DSS_DATABASE or DSS_METABASE depending on
    // the database flag. META_SCHEMA takes DSS_METABASE with a dot appended when that variable is
    // set.
    const Case cases[] = {
        {"JOB_NAME", "nightly", true, false, false, false, "JOB_NAME='nightly'\n"},
        {"X", "O'Neil", true, false, false, false, "X='O'\\''Neil'\n"},
        {"META_USER", "loader", false, false, false, false, "META_USER=${META_USER-${DSS_USER-'loader'}}\n"},
        {"META_PWD", "pw", false, false, false, false, "META_PWD=${META_PWD-${DSS_PWD-'pw'}}\n"},
        {"META_DB", "d", false, true, false, false, "META_DB=${META_DB-${DSS_DATABASE-'d'}}\n"},
        {"META_DB", "d", false, false, true, false, "META_DB=${META_DB-${DSS_METABASE-'d'}}\n"},
        {"META_DB", "d", false, false, false, false, "META_DB=${META_DB-'d'}\n"},
        {"META_DBID", "i", false, false, false, true, "META_DBID=${META_DBID-${ORACLE_SID-'i'}}\n"},
        {"META_SCHEMA", "s.", false, false, true, false,
         "META_SCHEMA=${META_SCHEMA-$(test \"${DSS_METABASE+X}\" && echo \"${DSS_METABASE:+${DSS_METABASE}.}\" || "
         "echo 's.')}\n"},
        {"DSS_WORKDIR", "/w/", false, false, false, false, "DSS_WORKDIR=${DSS_WORKDIR-'/w/'}\n"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(FormatUnixVariableValue(c.name, c.value, c.unconditional, c.db2, c.teradata, c.oracle), c.line)
            << c.name;
    }
}

// A real shell takes every quoted value as data and keeps a host value of a conditional variable.
TEST(FormatUnixVariableValue, AShellTakesHostileValuesAsData)
{
    // The value mixes a single quote, both forms of command substitution, a command separator, a
    // backslash, double quotes and a parameter expansion; the shell must print it back unchanged.
    const std::string hostile = "a'b $(echo INJECTED) `echo INJECTED` ; echo INJECTED \\ \"q\" $HOME";
    std::string lines = FormatUnixVariableValue("V", hostile.c_str(), true, false, false, false).str();
    lines += FormatUnixVariableValue("META_SCHEMA", "fallback.", false, false, true, false).str();
    // DSS_METABASE is set only after META_SCHEMA is assigned, so META_SCHEMA takes its literal
    // "fallback.", while META_DB, assigned afterwards, picks up meta.
    lines += "DSS_METABASE=meta\n";
    lines += FormatUnixVariableValue("META_DB", "fallback", false, false, true, false).str();
    // printf with | separators and no newline makes the output comparable to one exact joined
    // string.
    lines += "printf '%s|%s|%s' \"$V\" \"$META_SCHEMA\" \"$META_DB\"\n";
    EXPECT_EQ(RunShell(lines), hostile + "|fallback.|meta");
}

TEST(FormatUnixVariableValue, ShellVariableNames)
{
    // The accepted cases are letters, digits and underscores not starting with a digit; an empty
    // name, a leading digit, a hyphen and a space are each refused.
    EXPECT_TRUE(IsShellVariableName("PARAM_date"));
    EXPECT_TRUE(IsShellVariableName("_x1"));
    EXPECT_FALSE(IsShellVariableName(""));
    EXPECT_FALSE(IsShellVariableName("1x"));
    EXPECT_FALSE(IsShellVariableName("PARAM-x"));
    EXPECT_FALSE(IsShellVariableName("PARAM x;rm"));
}

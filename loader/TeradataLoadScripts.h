#pragma once

#include "platform/CString.h"

// What the FastLoad and MultiLoad texts are made of.
struct TeradataScriptInput
{
    // Database and base name of the utility's work, error and log tables.
    CString tempDatabase;
    CString shortName;
    // Database and name of the target table.
    CString database;
    CString objectName;
    CString dataFileName;
    CString fileDelimiter;
    // The data file starts with a header row that the load skips.
    bool headerRow = false;
    CString columnDefinitions;
    CString fieldLayout;
    CString insertValues;
    CString loaderFieldList;
    // The logon identifier of the Teradata system and the target login.
    CString logonId;
    CString targetUser;
    bool utf8DataFile = false;
    CString minSessions;
    CString maxSessions;
};

// The texts of a Teradata load: the FastLoad and MultiLoad scripts, in their local form or the form that a
// Unix host runs, the batch line that feeds a script to its utility here, and the command line on the host.
class TeradataLoadScripts
{
public:
    static CString FastLoadScript(const TeradataScriptInput& input, bool unixLoad);
    static CString MultiLoadScript(const TeradataScriptInput& input, bool unixLoad);
    // The lines that come first on the utility's standard input in a local run: MultiLoad's log table, then
    // the logon with the password. They go into a private file of their own, never onto a command line.
    static CString LocalLogonText(const TeradataScriptInput& input, const CString& password, bool multiLoad);
    // One batch line: the logon file, then the script, piped into the utility.
    static CString LocalBatchText(const TeradataScriptInput& input, bool multiLoad, const CString& logonFile,
                                  const CString& controlFile);
    // The utility on the host, its input and output in the host's work directory.
    static CString UnixCommandLine(const TeradataScriptInput& input, bool multiLoad, const CString& controlFile,
                                   const CString& auditFile, const CString& errorFile);
    // The first occurrence of the data file's path replaced by "[DATA_DIR]/" and the file's name, which the
    // host resolves.
    static CString WithDataDirectoryToken(const CString& script, const CString& dataFileName);
    // The last part of a path.
    static CString FileNameOf(const CString& path);
    // Empty when every text of the load can stand in the utility's scripts and command lines as data; else
    // the message naming the first that cannot: a line end would start a statement of the utility's own,
    // and the utilities run system commands too. owner names the load ("load table lt_sales").
    static CString RefusedText(const TeradataScriptInput& input, const CString& owner);
};

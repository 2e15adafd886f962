#pragma once

#include "metadata/records/structZmxExportInfo.h"
#include "platform/CString.h"

// The psql texts of a Greenplum export. File names go into "\COPY ... TO" as SQL literals, so that psql
// takes them as files and never as "program" or "stdout".
CString QuoteSqlLiteral(const CString& text);

// Appends the data export's script: "\set ON_ERROR_STOP true", with a temporary table when the export asks
// for one, and the "\COPY ... TO" line with its options.
void BuildPsqlExportSql(CString& out, const structZmxExportInfo& exportInfo, const CString& table,
                        const CString& dataFile);
// Appends the trigger export's script (one row of the trigger values into exportInfo.triggerName) to script
// and its psql command to command.
void BuildPsqlTriggerSql(CString& script, CString& command, const structZmxExportInfo& exportInfo, const CString& table,
                         const CString& host, const CString& database, const CString& user, const CString& scriptFile,
                         bool onUnixHost);
// Appends the psql command line; the password is never part of it. On a Unix host each value is a
// single-quoted word of the shell.
void BuildPsqlCommand(CString& out, const CString& scriptFile, const CString& host, const CString& database,
                      const CString& user, bool onUnixHost);
// The login and files that a psql export names besides its record.
struct PsqlExportNames
{
    CString table;
    CString dataFile;
    CString triggerFile;
    CString host;
    CString database;
    CString user;
};

// Empty when every repository text of the export can stand in its psql scripts and command lines as data;
// else the message naming the first that cannot. A line end ends a line of psql's script: what follows would
// be read as psql's own command ("\!" runs a shell command).
CString RefusedPsqlExportText(const structZmxExportInfo& exportInfo, const CString& exportName,
                              const PsqlExportNames& names);
// Removes from text every trailing and then every leading character of the set.
void TrimChars(CString& text, const char* set);
// The status of an export whose utility ended with exit code 0 but left no output file; psql's own codes
// are 0 to 3.
inline constexpr int ExportFileMissingStatus = 4;
// The export's result message for psql's exit code (or ExportFileMissingStatus).
const char* ExportResultMessage(int status);

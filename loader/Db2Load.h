#pragma once

#include "loader/NativeLoad.h"
#include "platform/CString.h"

#include <cstdint>

// What the DB2 load reads from the engine.
struct Db2LoadInput
{
    CString workDirectory;
    CString objectName;
    int32_t sequence = 0;
    CString objectSchema;
    CString dataFileName;
    CString fileDelimiter;
    CString loadStatement;
    CString transformInd;
    CString loadColumnNames;
    CString loaderFieldList;
    bool sourceIsSqlServer = false;
    bool sourceIsOracle = false;
    // The load's "MODIFIER=" option, read again from the repository.
    CString modifier;
    // The target's database name for CONNECT TO.
    CString databaseName;
    CString targetUser;
    CString targetPassword;
};

// The native load into DB2: a command file (CONNECT, LOAD CLIENT, QUIT) run by the DB2 command processor, whose
// standard output and error go to the run's .aud and .err files and from there to the run's log.
// The file holds the password, so it is created readable by this user only and removed as soon as the
// processor ends.
class Db2Load
{
public:
    Db2Load(const Db2LoadInput& input, NativeLoadServices services);

    NativeLoadOutcome Run();

    static CString CommandText(const Db2LoadInput& input);
    // Empty when every text can stand in the command file as data; else the message naming the first that
    // cannot (never its value).
    static CString RefusedText(const Db2LoadInput& input);

    const CString& CommandFile() const { return commandFile; }
    const CString& MessageFile() const { return messageFile; }
    const CString& OutputFile() const { return outputFile; }
    const CString& ErrorFile() const { return errorFile; }
    const CString& CommandLine() const { return commandLine; }

private:
    Db2LoadInput input;
    NativeLoadServices services;
    CString commandFile;
    CString messageFile;
    CString outputFile;
    CString errorFile;
    CString commandLine;
};

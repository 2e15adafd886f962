#pragma once

#include "loader/NativeLoad.h"
#include "platform/CString.h"

#include <cstdint>

// What the Oracle load reads from the engine.
struct OracleLoadInput
{
    CString workDirectory;
    int32_t jobNumber = 0;
    int32_t taskNumber = 0;
    int32_t sequence = 0;
    CString objectName;
    CString schemaQualifiedName;
    CString dataFileName;
    CString fileDelimiter;
    CString nativeOptions;
    bool utf8DataFile = false;
    bool unicodeDataFile = false;
    // The data file starts with a header row that the load must skip.
    bool headerRow = false;
    CString loaderFieldList;
    CString targetUser;
    CString targetPassword;
    // The Oracle connect identifier.
    CString connectIdentifier;
};

// The native load into Oracle with SQL*Loader: a control file and a one-line batch file. The login goes to
// sqlldr in a parameter file that only this user can read and that is removed as soon as sqlldr ends, so
// the password is never on a command line.
class OracleLoad
{
public:
    OracleLoad(const OracleLoadInput& input, NativeLoadServices services);

    NativeLoadOutcome Run();

    static CString ControlText(const OracleLoadInput& input, const CString& badFile);
    static CString BatchText(const OracleLoadInput& input, const CString& parameterFile, const CString& controlFile,
                             const CString& outputLog);
    static CString ParameterText(const OracleLoadInput& input);
    // Empty when the login can stand in the parameter file, and the texts of the control file in their
    // places, as data; else the message naming the first that cannot (never its value).
    static CString RefusedParameterText(const OracleLoadInput& input);
    static CString RefusedControlText(const OracleLoadInput& input, const CString& badFile);

    const CString& ControlFile() const { return controlFile; }
    const CString& BatchFile() const { return batchFile; }
    const CString& ParameterFile() const { return parameterFile; }
    const CString& OutputLog() const { return outputLog; }

private:
    OracleLoadInput input;
    NativeLoadServices services;
    CString controlFile;
    CString batchFile;
    CString parameterFile;
    CString outputLog;
    CString badFile;
    CString auditFile;
    CString errorFile;
};

/*
 * Turns a load record's option text into its typed fields, and picks a load method from a
 * load-type letter and a connection-type letter. ParseLoadOptions first resets the option fields
 * to their defaults. It then reads flags (substrings such as "LOG_DETAIL;"), fixed-width values
 * and counted values from the same text, and fills the SSIS group through ParseSsisOptions. The
 * record's load method, target database type and source connection type must be set before the
 * call, because they decide the error limit, the default file delimiter and the utility name.
 */
#include "metadata/LoadOptions.h"

#include "metadata/OptionText.h"
#include "metadata/records/structZmxLoadInfo.h"
#include "metadata/records/structZmxSsisOptions.h"
#include "rdbms/DatabaseType.h"

namespace
{
// Find gives -1 when the text is absent, so a key found at any position, including 0, counts as
// present.
bool Has(const CString& options, const char* text)
{
    return options.Find(text) >= 0;
}

// Only ever sets the field to 1 and never clears it, so the field gets 0 for an absent key only
// because the reset ran first.
void SetWhenPresent(const CString& options, const char* text, int32_t& field)
{
    if (Has(options, text))
        field = 1;
}

// A four-digit instance count; only a count above 0 replaces the current one.
void ReadInstanceCount(const CString& options, const char* key, int32_t& field)
{
    // A result of 0 or less leaves the field alone, so the instance counts stay at the reset value
    // of 1 unless the options give a positive count.
    const int count = GetFixedWidthInt(options, key, 4);
    if (count > 0)
        field = count;
}

// The defaults are a comma options delimiter, a double-quote enclosure, parameter writing on, the
// exists check on, and one read and one write instance; every other field is empty or 0.
// fileDelimiter, fastLoad and bdaFileLocal are not touched here.
void ResetLoadOptionFields(structZmxLoadInfo& load)
{
    load.recordDelimiter.Empty();
    load.loadRoutine.Empty();
    load.loadMethodName.Empty();
    load.utilityOptions.Empty();
    load.optionsDelimiter = ",";
    load.fileFormat.Empty();
    load.modifier.Empty();
    load.loadOption.Empty();
    load.loggingMode.Empty();
    load.nativeOption.Empty();
    load.enclosedBy = "\"";
    load.enclosureType = 0;
    load.escape.Empty();
    load.nullAs.Empty();
    load.nullAsNs.Empty();
    load.compressOnRename = 0;
    load.loadNewest = 0;
    load.logDetail = 0;
    load.fileLoop = 0;
    load.headTailValidate = 0;
    load.failIncompleteLoad = 0;
    load.auditAction = 0;
    load.dssLoadFile = 0;
    load.insertHint.Empty();
    load.unicode = 0;
    load.writeParameter = 1;
    load.distinct = 0;
    load.tptMode.Empty();
    load.tptLoadAttributes.Empty();
    load.tptOdbcAttributes.Empty();
    load.charset.Empty();
    load.charsetCopy.Empty();
    load.minSessions.Empty();
    load.maxSessions.Empty();
    load.readInstances = 1;
    load.writeInstances = 1;
    load.memorySize.Empty();
    load.logJobName.Empty();
    load.tbOptions.Empty();
    load.tlOptions.Empty();
    load.maxErrors = 0;
    load.checkExists = 1;
    load.pdwLoadMode.Empty();
    load.pdwUpsertKey.Empty();
    load.pdwUseStage = 0;
    load.pdwUseMultiTransactionMode = 0;
    load.truncateOption.Empty();
    load.sqoopGenericOptions.Empty();
    load.sqoopToolOptions.Empty();
    load.sqoopSplitBy.Empty();
    load.sqoopTempDir.Empty();
}

bool IsNativeOdbcLoad(Quorvelant::LoadMethod method)
{
    switch (method)
    {
    case Quorvelant::LoadMethodNativeOdbc: return true;
    default: return false;
    }
}

// Only a native ODBC load into SQL Server takes its error limit from the options.
bool ReadsMaxErrors(Quorvelant::LoadMethod method, Quorvelant::DatabaseType target)
{
    switch (target)
    {
    case Quorvelant::DatabaseSqlServer: return IsNativeOdbcLoad(method);
    default: return false;
    }
}

// Called after ROUTINE= has been read, so a routine taken from the options can replace FastLoad
// for Teradata. For Oracle the routine is used only when the source connection type starts with
// "H". Any database type not listed gets an empty name.
CString LoadUtilityName(const structZmxLoadInfo& load)
{
    switch (static_cast<Quorvelant::DatabaseType>(load.targetDatabaseType))
    {
    case Quorvelant::DatabaseTeradata: return load.loadRoutine.IsEmpty() ? CString("FastLoad") : load.loadRoutine;
    case Quorvelant::DatabaseSqlServer: return "BULK INSERT";
    case Quorvelant::DatabaseDb2: return "Load";
    case Quorvelant::DatabaseOracle:
        if (!load.loadRoutine.IsEmpty() && load.sourceConnectionTypeLetter.Left(1) == "H")
            return load.loadRoutine;
        return "SQL*Loader";
    case Quorvelant::DatabaseNetezza:
    case Quorvelant::DatabaseGreenplum:
    case Quorvelant::DatabaseParAccel: return "Remote Load";
    default: return CString();
    }
}
} // namespace

// Only the first letter of each text counts. For example, "N" with a connection type starting "H"
// gives LoadMethodHostNative, while "N" with an empty connection type gives LoadMethodNativeOdbc.
Quorvelant::LoadMethod GetLoadMethod(const CString& loadType, const CString& connectionType, bool hasScript)
{
    using namespace Quorvelant;
    if (loadType.IsEmpty())
        return LoadMethodUnknown;
    // An empty connection type becomes '\0', which matches none of the tested letters, so "F", "N"
    // and "S" fall to LoadMethodFile, LoadMethodNativeOdbc and LoadMethodScript.
    const char connection = connectionType.IsEmpty() ? '\0' : connectionType[0];
    switch (loadType[0])
    {
    case 'A': return LoadMethodTypeA;
    case 'D': return LoadMethodTypeD;
    case 'E': return LoadMethodTypeE;
    case 'F': return connection == 'W' ? LoadMethodWindowsFile : LoadMethodFile;
    case 'I': return LoadMethodTypeI;
    case 'N': return (connection == 'H' || connection == 'U') ? LoadMethodHostNative : LoadMethodNativeOdbc;
    case 'O': return LoadMethodTypeO;
    case 'S':
        if (connection == 'O' || connection == 'D' || connection == 'Z')
            return LoadMethodScriptConnection;
        return connection == 'W' ? LoadMethodWindowsScript : LoadMethodScript;
    case 'T': return hasScript ? LoadMethodTypeTWithScript : LoadMethodTypeT;
    case 'X': return LoadMethodTypeX;
    default: return LoadMethodUnknown;
    }
}

bool ParseLoadOptions(structZmxLoadInfo& load)
{
    // The reset comes first because the flag reads only ever set fields; without it, values from
    // an earlier parse of the same record would stay.
    ResetLoadOptionFields(load);
    const CString& options = load.loadOptions;

    // The error limit is read even when the options are empty, in which case it stays 0.
    if (ReadsMaxErrors(static_cast<Quorvelant::LoadMethod>(load.loadMethod),
                       static_cast<Quorvelant::DatabaseType>(load.targetDatabaseType)))
        load.maxErrors = GetOptionInt(options, "LD_MAXERRORS", 0);

    // With empty options this whole group is skipped. The fields keep their reset values, but
    // loggingMode stays empty instead of becoming "Recoverable Load".
    if (!options.IsEmpty())
    {
        SetWhenPresent(options, "LOAD_NEWEST;", load.loadNewest);
        SetWhenPresent(options, "LOG_DETAIL;", load.logDetail);
        SetWhenPresent(options, "FILE_LOOP;", load.fileLoop);
        SetWhenPresent(options, "HEAD_TAIL_VALIDATE;", load.headTailValidate);
        SetWhenPresent(options, "FAIL_INCOMPLETE_LOAD;", load.failIncompleteLoad);
        SetWhenPresent(options, "AUDIT_ACTION;", load.auditAction);
        SetWhenPresent(options, "COMPRESS_ON_RENAME;", load.compressOnRename);

        ReadFixedWidthOption(options, "REC_DELIM=", 4, load.recordDelimiter);
        ReadFixedWidthOption(options, "ENCLOSED=", 4, load.enclosedBy, true);
        // The current value serves as the default, so an absent ENCTYPE keeps the reset 0.
        load.enclosureType = GetOptionInt(options, "ENCTYPE", load.enclosureType);
        ReadFixedWidthOption(options, "ESCAPE=", 2, load.escape, true);
        ReadFixedWidthOption(options, "NULLAS=", 2, load.nullAs, true);
        load.nullAsNs = GetCountedOption(options, "NULLASNS", load.nullAsNs);
        ReadFixedWidthOption(options, "MODIFIER=", 4, load.modifier);
        ReadFixedWidthOption(options, "OPTIONS=", 4, load.utilityOptions);
        ReadFixedWidthOption(options, "OPTIONS_DELIM=", 2, load.optionsDelimiter, true);
        ReadFixedWidthOption(options, "FILEFMT=", 3, load.fileFormat);
        ReadFixedWidthOption(options, "ROUTINE=", 4, load.loadRoutine);

        SetWhenPresent(options, "DSS_LOAD_FILE;", load.dssLoadFile);
        SetWhenPresent(options, "DISTINCT;", load.distinct);
        // Any of the three spellings turns unicode on.
        if (Has(options, "UNICODE;") || Has(options, "UTF8;") || Has(options, "UTF8_NOBOM;"))
            load.unicode = 1;
        if (Has(options, "NOPARAMWRITE;"))
            load.writeParameter = 0;
        load.loggingMode = Has(options, "MINIMAL_LOGGING;") ? "Minimal Logging" : "Recoverable Load";

        ReadFixedWidthOption(options, "LOAD_OPTION=", 4, load.loadOption);
        ReadFixedWidthOption(options, "INSERT_HINT=", 4, load.insertHint);
        ReadFixedWidthOption(options, "NATIVEOPTION=", 4, load.nativeOption);
        if (Has(options, "NO_CHECK_EXISTS;"))
            load.checkExists = 0;
    }

    // The pipe delimiter is filled in only for a native ODBC load and only when the record has no
    // delimiter of its own.
    if (IsNativeOdbcLoad(static_cast<Quorvelant::LoadMethod>(load.loadMethod)))
    {
        if (load.fileDelimiter.IsEmpty())
            load.fileDelimiter = "|";
        load.loadMethodName = LoadUtilityName(load);
    }

    // From here on the reads run whether or not the option text is empty.
    ReadFixedWidthOption(options, "TPTMODE=", 4, load.tptMode);
    ReadFixedWidthOption(options, "TPTLOAATT=", 4, load.tptLoadAttributes);
    ReadFixedWidthOption(options, "TPTODBCATT=", 4, load.tptOdbcAttributes);
    // charsetCopy is set only when the CHARSET= read succeeds; otherwise both stay empty from the
    // reset.
    if (ReadFixedWidthOption(options, "CHARSET=", 4, load.charset))
        load.charsetCopy = load.charset;
    ReadFixedWidthOption(options, "MINSESSION=", 4, load.minSessions);
    ReadFixedWidthOption(options, "MAXSESSION=", 4, load.maxSessions);

    load.pdwLoadMode.Empty();
    load.pdwUpsertKey.Empty();
    load.pdwUseStage = 0;
    load.pdwUseMultiTransactionMode = 0;
    ReadFixedWidthOption(options, "PDWLOADMODE=", 2, load.pdwLoadMode);
    ReadFixedWidthOption(options, "PDWUPSERTKEY=", 4, load.pdwUpsertKey);
    // The match is a prefix, so any value starting with "TR" (such as TRUE) sets the flag, and any
    // other value leaves it at 0.
    SetWhenPresent(options, "PDWUSESTAGE=TR", load.pdwUseStage);
    SetWhenPresent(options, "PDWUSEMULTITRANSMODE=TR", load.pdwUseMultiTransactionMode);

    // The return value is ignored because ParseSsisOptions always returns true.
    ParseSsisOptions(options, load.ssisOptions);

    ReadInstanceCount(options, "INST_READ=", load.readInstances);
    ReadInstanceCount(options, "INST_WRITE=", load.writeInstances);

    ReadFixedWidthOption(options, "MEM_SIZE=", 2, load.memorySize);
    ReadFixedWidthOption(options, "LJNAME=", 2, load.logJobName);
    ReadFixedWidthOption(options, "TBOPT=", 3, load.tbOptions);
    ReadFixedWidthOption(options, "TLOPT=", 3, load.tlOptions);
    ReadFixedWidthOption(options, "TruncOption~=", 3, load.truncateOption);

    // Set to 1 or 0 on every call, since the reset leaves this field untouched.
    load.bdaFileLocal = HasOptionFlag(options, "GKWFILELOCAL") ? 1 : 0;

    // Each counted read falls back to the field's reset value, which is empty.
    load.sqoopGenericOptions = GetCountedOption(options, "SQOOPGENERICOPT", load.sqoopGenericOptions);
    load.sqoopToolOptions = GetCountedOption(options, "SQOOPTOOLOPT", load.sqoopToolOptions);
    load.sqoopTempDir = GetCountedOption(options, "SQOOPTEMPDIR", load.sqoopTempDir);
    load.sqoopSplitBy = GetCountedOption(options, "SQOOPSPLITBY", load.sqoopSplitBy);
    return true;
}

// The defaults are table lock and row count on, a commit size text of 2147483647 (the largest
// int), source case 3 and target case 4; fastLoad is left unchanged.
bool ParseSsisOptions(const CString& options, structZmxSsisOptions& ssis)
{
    ssis.tableLock = 1;
    ssis.countRows = 1;
    ssis.batchSizeText.Empty();
    ssis.commitSizeText.Format("%d", 2147483647);
    ssis.mode.Empty();
    ssis.upsertKey.Empty();
    ssis.rollback = 0;
    ssis.useStage = 0;
    ssis.columnEnclosure.Empty();
    ssis.sourceCase = 3;
    ssis.targetCase = 4;
    ssis.destinationUsesDefaultCodePage = 0;
    ssis.hasDestinationCodePage = 0;
    ssis.destinationCodePage = 0;
    ssis.sourceUsesDefaultCodePage = 0;
    ssis.hasSourceCodePage = 0;
    ssis.sourceCodePage = 0;

    // FALSE is tested first, so if both spellings appear, FALSE wins.
    if (Has(options, "SSISFASTLOAD=FALSE;"))
        ssis.fastLoad = 0;
    else if (Has(options, "SSISFASTLOAD=TRUE;"))
        ssis.fastLoad = 1;

    // A prefix match, so any value starting with "FA" turns the table lock off.
    if (Has(options, "SSISTABLELOCK=FA"))
        ssis.tableLock = 0;

    // The first test that matches wins, in the order listed. With no TGTCASE key the value stays
    // 4, the same as NONE, while EXPLICITNONE gives 3.
    if (Has(options, "TGTCASE=UPPER;"))
        ssis.targetCase = 1;
    else if (Has(options, "TGTCASE=LOWER;"))
        ssis.targetCase = 2;
    else if (Has(options, "TGTCASE=NONE;"))
        ssis.targetCase = 4;
    else if (Has(options, "TGTCASE=EXPLICITNONE;"))
        ssis.targetCase = 3;

    // With no SRCCASE key the value stays 3, the same as NONE.
    if (Has(options, "SRCCASE=UPPER;"))
        ssis.sourceCase = 1;
    else if (Has(options, "SRCCASE=LOWER;"))
        ssis.sourceCase = 2;
    else if (Has(options, "SRCCASE=NONE;"))
        ssis.sourceCase = 3;

    if (Has(options, "SSISCOUNT=FALSE;"))
        ssis.countRows = 0;

    ReadFixedWidthOption(options, "SSISBATCH=", 4, ssis.batchSizeText);
    ReadFixedWidthOption(options, "SSISCOMMIT=", 4, ssis.commitSizeText);
    ReadFixedWidthOption(options, "COL_ENCAP=", 4, ssis.columnEnclosure);

    SetWhenPresent(options, "SSISDESTUSEDEFCODE=TR", ssis.destinationUsesDefaultCodePage);
    SetWhenPresent(options, "SSISSRCUSEDEFCODE=TR", ssis.sourceUsesDefaultCodePage);

    // A present key sets the has-flag even when its value is empty, and the number is parsed only
    // from a value that is not empty. codePage is emptied between the two reads so a destination
    // value cannot carry into the source fields.
    CString codePage;
    if (ReadFixedWidthOption(options, "SSISDESTCODEPAGE=", 2, codePage))
    {
        ssis.hasDestinationCodePage = 1;
        if (!codePage.IsEmpty())
            ssis.destinationCodePage = ParseLeadingInt(codePage);
    }
    codePage.Empty();
    if (ReadFixedWidthOption(options, "SSISSRCCODEPAGE=", 2, codePage))
    {
        ssis.hasSourceCodePage = 1;
        if (!codePage.IsEmpty())
            ssis.sourceCodePage = ParseLeadingInt(codePage);
    }

    ReadFixedWidthOption(options, "SSISMODE=", 2, ssis.mode);
    ReadFixedWidthOption(options, "SSISUPSERTKEY=", 4, ssis.upsertKey);

    SetWhenPresent(options, "SSISROLLBACK=TR", ssis.rollback);
    SetWhenPresent(options, "SSISUSESTAGE=TR", ssis.useStage);
    return true;
}

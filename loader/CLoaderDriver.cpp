// The per-object driver: repository connection, object look-up and the road the object takes.
#include "loader/CLoader.h"

#include "OdbcClientLib/SystemErrorText.h"
#include "loader/IView.h"
#include "loader/RoadPlan.h"
#include "loader/TargetOperations.h"
#include "loader/WholeTextCopy.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/ISpineDiagramDataAccess.h"
#include "metadata/NameTables.h"
#include "platform/WorkFile.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/LoadMethod.h"
#include "rdbms/ObjectType.h"
#include "scripts/ExpandCharCodes.h"
#include "scripts/ScriptType.h"
#include "scripts/ScriptValueCheck.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using namespace Quorvelant;

// These two methods set isFileLoad in ReadLoadTableObject, and the source connection also serves
// as the script connection.
bool IsFileLoadMethod(int method)
{
    switch (method)
    {
    case LoadMethodWindowsFile:
    case LoadMethodFile: return true;
    default: return false;
    }
}

// These three methods send ReadLoadTableObject on to ReadLoadScriptObject.
bool IsScriptLoadMethod(int method)
{
    switch (method)
    {
    case LoadMethodWindowsScript:
    case LoadMethodScript:
    case LoadMethodScriptConnection: return true;
    default: return false;
    }
}

// SQL Server and Oracle loads run as numbered tasks of a job name their work files by job and task.
bool NamesWorkFilesByJob(DatabaseType target)
{
    // BuildWorkFileNames uses the job form only when a job or task number is positive; otherwise
    // it names files by object.
    switch (target)
    {
    case DatabaseSqlServer:
    case DatabaseOracle: return true;
    default: return false;
    }
}

// The endings of a run's work files that hold a login: Oracle's parameter file, Teradata's logon file and ftp
// script, and DB2's command file (another target's ".ctl" is a control file without one).
std::vector<const char*> SecretWorkFileEndings(DatabaseType target)
{
    // BuildWorkFileNames removes files with these endings that killed runs left behind, under this
    // run's stem and under other sequences of the same family.
    std::vector<const char*> endings = {".par", ".logon", ".ftp"};
    if (target == DatabaseDb2)
    {
        endings.push_back(".ctl");
    }
    return endings;
}

// The base name of a lock file ".<base>.lock" whose base is family ("zmx_<object>_" or "zmx_<job>_<task>_")
// and a sequence other than this run's, as %d writes it; nothing for any other name. Object "sales" thus never
// takes "zmx_sales_2_17", which is object "sales_2" under sequence 17.
std::optional<std::string> OtherSequenceBase(std::string_view lockName, std::string_view family, int32_t sequence)
{
    // Example with family "zmx_sales_" and this run's sequence 3: ".zmx_sales_17.lock" gives
    // "zmx_sales_17", and ".zmx_sales_3.lock" gives nothing. ".zmx_sales_017.lock" also gives
    // nothing, because "017" does not match the "17" that %d writes.
    constexpr std::string_view Ending = ".lock";
    if (lockName.size() <= Ending.size() || !lockName.starts_with('.') || !lockName.ends_with(Ending))
        return std::nullopt;
    // The leading dot and the ".lock" ending are stripped, and the length check above ensures at
    // least one character remains.
    const std::string_view base = lockName.substr(1, lockName.size() - 1 - Ending.size());
    if (!base.starts_with(family))
        return std::nullopt;
    const std::string_view number = base.substr(family.size());
    int32_t found = 0;
    // from_chars refuses a leading "+" or blank, and a number too large for int32_t fails with an
    // error result, so neither is taken as a sequence.
    const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), found);
    // Written back the same: no "+", no leading zero, no "-0".
    if (error != std::errc() || last != number.data() + number.size() || std::to_string(found) != number
        || found == sequence)
        return std::nullopt;
    return std::string(base);
}

// The export road reads from SQL Server, Greenplum and Parallel Data Warehouse only.
bool IsExportSourceDatabase(int databaseType)
{
    switch (databaseType)
    {
    case DatabaseSqlServer:
    case DatabaseGreenplum:
    case DatabasePdw: return true;
    default: return false;
    }
}

// Substring test. ReadLoadTableObject also uses it reversed, asking whether the load type occurs
// within "FNS".
bool Holds(const char* text, const char* part)
{
    return std::strstr(text, part) != nullptr;
}

bool IsYes(const char* text)
{
    return std::strcmp(text, "Y") == 0 || std::strcmp(text, "y") == 0;
}

// The option text after "KEYWORD=", four digits of length and one separator character.
CString LengthPrefixedOption(const char* options, const char* keyword)
{
    // Example: in "OPTIONS=0005;hello;X" the key "OPTIONS=" is followed by digits "0005", so the
    // length is 5. The separator ';' is skipped and the result is "hello". Non-digit length text
    // makes atoi give 0, which yields an empty result. The first occurrence of the keyword is
    // used, and a shorter remainder is taken whole.
    const char* found = std::strstr(options, keyword);
    if (found == nullptr)
    {
        return CString();
    }
    const char* digits = found + std::strlen(keyword);
    if (strnlen(digits, 4) < 4)
    {
        return CString();
    }
    const int length = std::atoi(CString(digits, 4).GetString());
    if (length <= 0 || digits[4] == '\0')
    {
        return CString();
    }
    const char* text = digits + 5;
    return CString(text, static_cast<int>(strnlen(text, static_cast<size_t>(length))));
}

// The number of line feeds in a file, or -1 when it cannot be read.
long long CountLineFeeds(const char* path)
{
    // Binary mode counts each "\n" once even in CR LF files. A last line without a line feed is
    // not counted.
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        return -1;
    }
    long long count = 0;
    char buffer[65536];
    // A final short chunk makes read fail while gcount is still positive, so the loop condition
    // also tests gcount to count it.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0)
    {
        const auto read = static_cast<size_t>(file.gcount());
        for (size_t i = 0; i < read; ++i)
        {
            count += buffer[i] == '\n';
        }
    }
    return count;
}
} // namespace

// The reader's error text without the line end some of its texts carry.
CString CLoader::ReaderReason() const
{
    // TrimRight drops trailing whitespace, so the reason can be embedded mid-sentence in a log
    // line.
    CString reason = metaCom->errorText;
    reason.TrimRight();
    return reason;
}

bool CLoader::ReadScriptHeader(int scriptKey)
{
    // The key goes into scriptInfo before the read and stays there even when the read fails.
    scriptInfo.objKey = scriptKey;
    if (metaCom->GetScriptInfo(scriptInfo))
    {
        return true;
    }
    LogFormat(2, "Unable to read the script header %d for %s. %s", scriptKey, objectName.GetString(),
              ReaderReason().GetString());
    return false;
}

bool CLoader::ReadScriptText()
{
    // An empty text is a script without lines; only the reader's error text tells a failed read, whose
    // part of a script must never run.
    metaCom->errorText.Empty();
    scriptInfo.scriptText = metaCom->GetScriptText(scriptInfo.objKey);
    if (metaCom->errorText.IsEmpty())
    {
        return true;
    }
    LogFormat(2, "Unable to read the text of script %s for %s. %s", scriptInfo.name.GetString(), objectName.GetString(),
              ReaderReason().GetString());
    return false;
}

// The key parameter is unused: the caller sets exportInfo.objKey before calling. Separators are
// added to the raw paths before parameter expansion, then delimiters have their character codes
// expanded, and names and paths have their parameters expanded.
bool CLoader::LoadExportInfo(int /*objectKey*/)
{
    if (!metaCom->GetZmxExportInfo(exportInfo))
    {
        return false;
    }
    // Folders on a Unix host take "/"; local ones the separator of their own form, as work folders do.
    const auto endInSeparator = [this](CString& folder) {
        if (folder.IsEmpty())
        {
            return;
        }
        // For example, "C:\out" becomes "C:\out\" locally, and "/data" becomes "/data/". On a Unix
        // host every folder ends in "/".
        const char separator = hostStep.scriptOnUnixHost || folder.FindOneOf(":\\") < 0 ? '/' : '\\';
        if (folder[folder.GetLength() - 1] != separator)
        {
            folder += separator;
        }
    };
    endInSeparator(exportInfo.filePath);
    endInSeparator(exportInfo.triggerPath);
    exportInfo.fileDelimiter = Quorvelant::ExpandCharCodes(exportInfo.fileDelimiter);
    exportInfo.triggerDelimiter = Quorvelant::ExpandCharCodes(exportInfo.triggerDelimiter);
    for (CString* text : {&exportInfo.fileName, &exportInfo.filePath, &exportInfo.triggerName, &exportInfo.triggerPath})
    {
        *text = metaCom->ExpandParameters(*text);
    }
    return true;
}

// Every failure path of the object's reading and roads here ends the run through this, so the
// repository connection is closed along with the run's failure.
void CLoader::FailAndDisconnect()
{
    FailRun();
    DisconnectMetadata();
}

// ProcessObject calls this after every road, successful or not, so source and target are
// disconnected even where a road already did so.
void CLoader::ReleaseRoad()
{
    // A data file left open by a failed road keeps what was written; its close result was reported on the
    // road's own way out, if at all.
    workFiles.dataFile.Close();
    DisconnectSource();
    DisconnectTarget();
}

void CLoader::ProcessObject()
{
    ProcessObjectRoad();
    ReleaseRoad();
}

// Connects the repository, builds a fresh reader and target-operations pair, finds the object by
// name, runs the type's read step, reads columns where the type needs them, prepares connections,
// then takes the export or load road.
void CLoader::ProcessObjectRoad()
{
    if (!ConnectODBCDW())
    {
        FailRun();
        return;
    }
    // The previous run's cache goes before the reader it points to.
    targetOperations.reset();
    // The reader and the target operations hold raw pointers to each other; CLoader owns both.
    metaCom = std::make_unique<CZmxMetaCom>();
    metaCom->LoadObjectTypeNames();
    targetOperations = std::make_unique<Quorvelant::TargetAccess::TargetOperations>(*frameView);
    metaCom->targetOperations = targetOperations.get();
    targetOperations->metaCom = metaCom.get();

    // The object is always found by its name; a key given on the command line is not used.
    isProcessScript = false;
    object.name = objectName;
    object.objKey = 0;
    if (metaCom->FindObject(object, false, false) != Found)
    {
        LogFormat(2, "Unable to locate the object %s", objectName.GetString());
        LogFormat(2, "%s", metaCom->lastStatement.GetString());
        FailAndDisconnect();
        return;
    }
    // objectKeyText is the text form of the key that LookUpRetroSource puts into its query;
    // snprintf cuts it to the buffer's capacity.
    std::snprintf(objectKeyText.data(), decltype(objectKeyText)::Capacity, "%d", object.objKey);
    // A found object whose type or key is still unset cannot be processed.
    if (object.objType == ObjectNone || object.objKey == 0)
    {
        LogFormat(2, "Unable to locate the object %s", objectName.GetString());
        FailAndDisconnect();
        return;
    }

    // No failure handling is needed here: every read step, ReadObjectColumns and
    // PrepareConnections already call FailAndDisconnect on their failure paths.
    const ObjectTypeStep step = StepOfObjectType(object.objType);
    if (!(this->*step.read)() || (step.readColumns && !ReadObjectColumns()) || !PrepareConnections())
    {
        return;
    }
    if (isExport)
    {
        RunExportRoad();
    }
    else
    {
        RunLoadRoad();
    }
}

// The second member says whether the object's columns are read. Host scripts and exports read
// none.
CLoader::ObjectTypeStep CLoader::StepOfObjectType(int32_t objectType)
{
    switch (objectType)
    {
    case ObjectHostScript: return {&CLoader::ReadHostScriptObject, false};
    case ObjectExport: return {&CLoader::ReadExportObject, false};
    case ObjectRetroCopy: return {&CLoader::ReadRetroCopyObject, true};
    case ObjectLoadTable: return {&CLoader::ReadLoadTableObject, true};
    // Any other object runs its process script.
    default: return {&CLoader::ReadProcessScriptObject, true};
    }
}

bool CLoader::ReadHostScriptObject()
{
    if (!ReadScriptHeader(object.objKey))
    {
        FailAndDisconnect();
        return false;
    }
    // The header is marked read so RunLoadRoad does not read it again.
    scriptHeaderRead = true;
    isScriptRun = true;
    scriptObject = object;
    // One connection serves as both source and script connection.
    sourceStep.sourceConnectionKey = scriptInfo.connectKey;
    hostStep.scriptConnectionKey = scriptInfo.connectKey;
    return true;
}

bool CLoader::ReadExportObject()
{
    int connectKey = 0;
    if (!metaCom->GetExportConnectKey(object.objKey, connectKey))
    {
        LogFormat(2, "Unable to retrieve the connection key for object %s", objectName.GetString());
        FailAndDisconnect();
        return false;
    }
    sourceStep.sourceConnectionKey = connectKey;
    hostStep.scriptConnectionKey = connectKey;
    return true;
}

bool CLoader::ReadRetroCopyObject()
{
    objectSchema.Assign(object.schema.GetString());
    objectTypeInd.Assign(object.typeInd.GetString());
    objectShortName.Assign(object.shortName.GetString());
    objectTempDatabase.Assign(object.tempDatabase.GetString());
    objectTablespace.Assign(object.tablespace.GetString());
    if (!LookUpRetroSource())
    {
        FailAndDisconnect();
        return false;
    }
    // Retro copies run with a maximum error count of 0.
    loadInfo.maxErrors = 0;
    return true;
}

// Reads the load record into loadInfo and copies its settings into the run. It refuses any text
// that would be cut, and load types other than a single "F", "N" or "S". File loads run on the
// source connection, and script methods continue in ReadLoadScriptObject.
bool CLoader::ReadLoadTableObject()
{
    loadInfo.objKey = object.objKey;
    loadInfo.targetDatabaseType = object.effectiveDatabaseType;
    if (!metaCom->GetLoadInfo(loadInfo))
    {
        // The reader keeps its reason in its error text; logged, it becomes the run's.
        if (!metaCom->errorText.IsEmpty())
        {
            LogMessage(metaCom->errorText.GetString(), 2);
        }
        FailAndDisconnect();
        return false;
    }
    sourceStep.sourceConnectionKey = loadInfo.connectKey;
    extractStep.transformInd.Assign(loadInfo.transformInd.GetString());
    objectSchema.Assign(object.schema.GetString());
    loadType.Assign(loadInfo.loadType.GetString());
    objectShortName.Assign(object.shortName.GetString());
    objectTempDatabase.Assign(object.tempDatabase.GetString());
    workFiles.headerLine.Assign(loadInfo.headerLine.GetString());
    objectTablespace.Assign(object.tablespace.GetString());
    {
        // The texts that become the statement, the data file's delimiter and paths: whole or not at all.
        WholeTextCopy copy;
        copy(sourceStep.fromTable, loadInfo.fromTable, "from table");
        copy(sourceStep.whereClause, loadInfo.whereClause, "where clause");
        copy(extractStep.fileDelimiter, loadInfo.fileDelimiter, "file delimiter");
        copy(loadStatement, loadInfo.loadStatement, "load statement");
        copy(loadOptions, loadInfo.loadOptions, "load options");
        copy(sourceStep.sourceColumns, loadInfo.sourceColumns, "source columns");
        copy(workFiles.loadFileName, loadInfo.fileName, "file name");
        copy(workFiles.loadFilePath, loadInfo.filePath, "file path");
        if (copy.FailedField() != nullptr)
        {
            LogFormat(2, "The %s of %s is longer than %d bytes; it is not used cut.", copy.FailedField(),
                      objectName.GetString(), copy.FailedLimit());
            FailAndDisconnect();
            return false;
        }
    }

    // Holds tests whether loadType occurs within "FNS", and the length check then rules out "FN",
    // "NS" and "FNS", leaving exactly one of the three letters.
    if (loadType.IsEmpty() || !Holds("FNS", loadType.c_str()) || loadType.Length() != 1)
    {
        LogMessage("Only objects with a load type of Native ODBC or File or Script are supported", 2);
        FailAndDisconnect();
        return false;
    }
    if (IsFileLoadMethod(loadInfo.loadMethod))
    {
        isFileLoad = true;
        // A file load's script connection is its source connection, so LookUpScriptConnection
        // reads the same record.
        hostStep.scriptConnectionKey = sourceStep.sourceConnectionKey;
    }
    // A non-script method succeeds here. A script method succeeds only if ReadLoadScriptObject
    // does.
    return !IsScriptLoadMethod(loadInfo.loadMethod) || ReadLoadScriptObject();
}

bool CLoader::ReadLoadScriptObject()
{
    isScriptRun = true;
    // The script object is found by its key; its name is not used.
    scriptObject.objKey = object.scriptKey;
    if (metaCom->FindObject(scriptObject, false, false) != Found)
    {
        LogFormat(2, "Unable to locate the script object %d for %s", object.scriptKey, objectName.GetString());
        LogFormat(2, "%s", metaCom->errorText.GetString());
        FailAndDisconnect();
        return false;
    }
    // LoadMethodScriptConnection takes its script connection from the script's own header. The
    // other script methods run on the source connection.
    if (loadInfo.loadMethod == LoadMethodScriptConnection)
    {
        if (!ReadScriptHeader(object.scriptKey))
        {
            FailAndDisconnect();
            return false;
        }
        scriptHeaderRead = true;
        hostStep.scriptConnectionKey = scriptInfo.connectKey;
    }
    else
    {
        hostStep.scriptConnectionKey = sourceStep.sourceConnectionKey;
    }
    // An empty delimiter defaults to "|", and the word "NONE" means no delimiter at all.
    if (extractStep.fileDelimiter.IsEmpty())
    {
        extractStep.fileDelimiter.Assign("|");
    }
    else if (std::strcmp(extractStep.fileDelimiter.c_str(), "NONE") == 0)
    {
        extractStep.fileDelimiter.Clear();
    }
    return true;
}

bool CLoader::ReadProcessScriptObject()
{
    // The "primary" (update) or the "secondary" (build) process script.
    int scriptKey = 0;
    // metaDatabase selects the script, compared without case: "primary" gives the update key and
    // "secondary" the build key. Any other value fails the run.
    if (metaDatabase.CompareNoCase("primary") == 0)
    {
        scriptKey = object.updateKey;
    }
    else if (metaDatabase.CompareNoCase("secondary") == 0)
    {
        scriptKey = object.buildKey;
    }
    else
    {
        LogMessage("Unable to determine which script to run.", 2);
        FailAndDisconnect();
        return false;
    }
    structZmxObject script;
    script.objKey = scriptKey;
    if (metaCom->FindObject(script, false, false) != Found)
    {
        LogMessage("Unable to locate the script object.", 2);
        LogFormat(2, "%s", metaCom->errorText.GetString());
        FailAndDisconnect();
        return false;
    }
    // Only a host script has a header to read. Any other type fails the next check anyway.
    if (script.objType == ObjectHostScript && !ReadScriptHeader(scriptKey))
    {
        FailAndDisconnect();
        return false;
    }
    // The script must be a host script whose header gives the Unix script type.
    if (script.objType != ObjectHostScript || !(scriptInfo.scriptType == Quorvelant::MakeUnixScriptType()))
    {
        LogMessage("Unable to resolve the YVD process.", 2);
        FailAndDisconnect();
        return false;
    }
    hostStep.scriptConnectionKey = scriptInfo.connectKey;
    isProcessScript = true;
    // A process script loads nothing of its own.
    isLoad = false;
    return true;
}

bool CLoader::ReadObjectColumns()
{
    // The column list is filled for the object's key, type and effective database type.
    columnList->objKey = object.objKey;
    columnList->objType = object.objType;
    columnList->databaseType = object.effectiveDatabaseType;
    Quorvelant::ISpineDiagramDataAccess& columnReader = *metaCom;
    if (!columnReader.GetColumnInfo(object, columnList.get(), false))
    {
        LogFormat(2, "Unable to locate the column detail for %s", object.name.GetString());
        LogFormat(2, "%s", metaCom->errorText.GetString());
        FailAndDisconnect();
        return false;
    }
    if (!isProcessScript)
    {
        return true;
    }
    // The process script's source connection is that of the first source table that is an object.
    for (int i = 1; i <= columnList->count; ++i)
    {
        const structZmxColumn& column = columnList->columns[static_cast<size_t>(i)];
        if (column.joinState != 0)
        {
            continue;
        }
        structZmxObject source;
        source.objKey = 0;
        source.name = column.sourceTable;
        if (metaCom->FindObject(source, false, false) == Found)
        {
            sourceStep.sourceConnectionKey = source.connectKey;
            return true;
        }
    }
    LogMessage("Unable to locate the source object.", 2);
    FailAndDisconnect();
    return false;
}

bool CLoader::PrepareConnections()
{
    // The order matters: the script look-up replaces the work folder the source set, and both come
    // before the target. Any failure ends the run.
    if (!LookUpSourceConnection()
        || ((isScriptRun || isFileLoad || isExport || isProcessScript) && !LookUpScriptConnection())
        || !LookUpTargetConnection())
    {
        FailAndDisconnect();
        return false;
    }
    if (targetStep.targetKind == DatabasePdw && object.objType == ObjectLoadTable
        && std::strcmp(loadType.c_str(), "N") == 0 && std::strcmp(sourceStep.sourceConnectionType.c_str(), "U") == 0)
    {
        // A PDW native load of a table from a Unix source works in the run's workFolder, cut to at
        // most 1026 characters, whatever the connections set.
        workFiles.workDirectory.Assign(workFolder.Left(1026).GetString());
    }

    // The plan is made once the connection types are known, and its host and extract flags are
    // copied into the steps.
    const RoadPlan plan = PlanCurrentRoad();
    sourceStep.sourceOnUnixHost = plan.sourceOnUnixHost;
    hostStep.scriptOnUnixHost = plan.scriptOnUnixHost;
    sourceStep.sourceOnHadoop = plan.sourceOnHadoop;
    sourceStep.noOdbcExtract = plan.noOdbcExtract;

    // A script on a Unix host needs its environment prepared. A process script also needs the
    // target and source variables added.
    if (hostStep.scriptOnUnixHost
        && (!PrepareUnixScriptEnvironment() || (isProcessScript && !AddTargetAndSourceVariables())))
    {
        FailAndDisconnect();
        return false;
    }
    return true;
}

RoadPlan CLoader::PlanCurrentRoad() const
{
    // Copies the run's current flags and connection codes into PlanRoad's input. The result can
    // change between calls as flags change, so PrepareConnections and RunLoadRoad each compute
    // their own.
    RoadInput input;
    input.objectType = object.objType;
    input.loadType = loadType.c_str();
    input.sourceConnectionType = sourceStep.sourceConnectionType.c_str();
    input.scriptConnectionType = hostStep.scriptConnectionType.c_str();
    input.targetKind = targetStep.targetKind;
    input.isExtract = isExtract;
    input.isLoad = isLoad;
    input.isScriptRun = isScriptRun;
    input.isFileLoad = isFileLoad;
    input.isExport = isExport;
    input.isProcessScript = isProcessScript;
    return PlanRoad(input);
}

void CLoader::RunLoadRoad()
{
    const RoadPlan plan = PlanCurrentRoad();
    // isLoad now follows the plan, which may clear or set it for this road.
    isLoad = plan.isLoad;

    if (isScriptRun || isProcessScript)
    {
        // The header is read only if a read step has not already read it; the text is always read
        // here.
        if ((!scriptHeaderRead && !ReadScriptHeader(object.scriptKey)) || !ReadScriptText())
        {
            FailAndDisconnect();
            return;
        }
        // The text becomes the script's lines, split at its marker wherever it goes: a token's value may not
        // add or change one.
        Quorvelant::ScriptValueCheck tokens("object " + object.name, "script");
        metaCom->ScriptSubstitutions(object, scriptInfo.scriptText, tokens);
        if (!tokens.Passed())
        {
            LogMessage(tokens.Refusal().GetString(), 2);
            FailAndDisconnect();
            return;
        }
    }

    // A file load on a Unix host replaces any script text with the generated load script. Its type
    // comes from the first character of the script connection's type code.
    if (isFileLoad && hostStep.scriptOnUnixHost)
    {
        scriptInfo.scriptText.Empty();
        scriptInfo.scriptType = Quorvelant::MakeScriptTypeFromChar(hostStep.scriptConnectionType.c_str()[0]);
        // The writer replaces the tokens of each repository text before it quotes it: a pass over the whole
        // script would put a token's value into the script unquoted.
        if (!WriteUnixLoadScript())
        {
            FailAndDisconnect();
            return;
        }
    }

    // Every failure below returns at once, because the callee has already failed the run and
    // disconnected.
    if (plan.localPreparation)
    {
        if (!PrepareLocalExtract() || (plan.writesDataFile && !WriteDataFile()))
        {
            return;
        }
    }
    else if (!RunUnixHostRoad(plan))
    {
        return;
    }

    // A PDW finish marks the run aborted on failure instead of calling FailRun, after closing the
    // repository connection.
    if (plan.finish == RoadPlan::Finish::PdwLoad)
    {
        const bool loaded = DoPdwWinLoad();
        DisconnectMetadata();
        if (!loaded)
        {
            aborted = true;
        }
        return;
    }
    // Extract, file load and script runs finish here without any native load.
    if (plan.finish == RoadPlan::Finish::Completed)
    {
        if (isExtract)
        {
            LogFormat(3, "Extract completed. %d rows read", rowsRead);
        }
        else if (isFileLoad)
        {
            LogFormat(3, "File Load completed.%s", "");
        }
        else
        {
            LogFormat(3, "Script completed.%s", "");
        }
        DisconnectMetadata();
        return;
    }

    // Native load of the data file.
    const bool nativeOptionKeyword = std::strcmp(loadType.c_str(), "N") == 0
                                     && std::strcmp(sourceStep.sourceConnectionType.c_str(), "U") != 0
                                     && std::strcmp(sourceStep.sourceConnectionType.c_str(), "H") != 0;
    const CString options =
        LengthPrefixedOption(loadOptions.c_str(), nativeOptionKeyword ? "NATIVEOPTION=" : "OPTIONS=");
    targetStep.nativeOptions.Assign(options.GetString());
    CString upperOptions = options;
    upperOptions.MakeUpper();
    targetStep.nativeOptionsUpper.Assign(upperOptions.GetString());

    // Unless "NOPARAMWRITE;" is among the options, the row count is saved as parameter
    // "<shortName>_0", with a description stamped day/month/year and local time.
    if (object.objType == ObjectLoadTable && !Holds(loadOptions.c_str(), "NOPARAMWRITE;"))
    {
        CString name(objectShortName.c_str());
        name += "_0";
        CString value;
        value.Format("%d", rowsRead);
        char when[64] = {};
        const std::time_t now = std::time(nullptr);
        std::strftime(when, sizeof when, "%d/%m/%y %H:%M:%S ", std::localtime(&now));
        WriteParameter(name.GetString(), value.GetString(),
                       (CString("Rowcount from native load at ") + when).GetString());
    }
    // The target is connected only once the data file is ready.
    if (!ConnectODBCTarget())
    {
        FailAndDisconnect();
        return;
    }
    RunNativeLoad();
}

// Connects the ODBC source unless the plan needs no ODBC extract. It then sets the data file
// encoding from the options, builds the column list, tidies the table text for the target, and
// builds the SELECT, refusing one that would not fit.
bool CLoader::PrepareLocalExtract()
{
    if (!sourceStep.noOdbcExtract)
    {
        if (!ConnectODBCSource())
        {
            FailAndDisconnect();
            return false;
        }
        // With "DISTINCT;" the start reads "SELECT  DISTINCT ".
        extractStep.extractSelect.Assign("SELECT ");
        if (Holds(loadOptions.c_str(), "DISTINCT;"))
        {
            extractStep.extractSelect.Append(" DISTINCT ");
        }
    }
    // The first matching option wins, in the order "UTF8_NOBOM;", "UTF8;" and "UNICODE;". None of
    // them leaves a narrow file.
    if (Holds(loadOptions.c_str(), "UTF8_NOBOM;"))
    {
        workFiles.utf8DataFile = true;
        workFiles.utf8NoBom = true;
    }
    else if (Holds(loadOptions.c_str(), "UTF8;"))
    {
        workFiles.utf8DataFile = true;
    }
    else if (Holds(loadOptions.c_str(), "UNICODE;"))
    {
        workFiles.unicodeDataFile = true;
    }
    if (!BuildColumnList(sourceStep.noOdbcExtract))
    {
        FailAndDisconnect();
        return false;
    }

    CString table(sourceStep.fromTable.c_str());
    switch (targetStep.targetKind)
    {
    // Example for SQL Server: ".orders,.items" loses ",." to become ".orders,items", then loses
    // its leading dot to become "orders,items". A text source strips every leading dot, and other
    // sources strip one.
    case DatabaseSqlServer:
        table.Replace(",.", ",");
        if (sourceStep.sourceIsText)
        {
            table.TrimLeft('.');
        }
        else if (table.Left(1) == ".")
        {
            table.Delete(0);
        }
        break;
    // DB2 drops a single leading dot, and only for a text source.
    case DatabaseDb2:
        if (sourceStep.sourceIsText && table.Left(1) == ".")
        {
            table.Delete(0);
        }
        break;
    default: break;
    }
    sourceStep.fromTable.Assign(table.GetString());
    // Without an ODBC extract no SELECT is built; only the tidied table text is kept.
    if (sourceStep.noOdbcExtract)
    {
        return true;
    }

    // The SELECT never passes its buffer: a statement that would is refused.
    CString select(extractStep.extractSelect.c_str());
    if (!IsYes(extractStep.transformInd.c_str()))
    {
        select += CString(sourceStep.sourceColumns.c_str()) + " FROM " + sourceStep.fromTable.c_str() + " "
                  + sourceStep.whereClause.c_str();
    }
    // A load statement replaces the whole SELECT built so far, including the DISTINCT.
    if (!loadStatement.IsEmpty())
    {
        select = loadStatement.c_str();
    }
    else if (IsYes(extractStep.transformInd.c_str()))
    {
        select += CString(extractStep.selectColumnList.c_str()) + " FROM ";
        // A retro copy uses the source schema and takes no where clause.
        if (object.objType == ObjectRetroCopy)
        {
            CString table(sourceStep.fromTable.c_str());
            if (!sourceStep.sourceSchema.IsEmpty())
            {
                select += sourceStep.sourceSchema.c_str();
                if (table.Left(1) == ".")
                {
                    table.SetAt(0, ' ');
                    select += table;
                }
                else
                {
                    select += "." + table + " ";
                }
            }
            select += table;
        }
        else
        {
            select += CString(sourceStep.fromTable.c_str()) + " " + sourceStep.whereClause.c_str();
        }
    }
    // The limit leaves room for the terminator, so the longest accepted statement is one character
    // shorter than the buffer's capacity.
    if (static_cast<size_t>(select.GetLength()) >= decltype(extractStep.extractSelect)::Capacity)
    {
        LogFormat(2, "The extract statement of %s is longer than %d characters. Extract aborted.",
                  objectName.GetString(), static_cast<int>(decltype(extractStep.extractSelect)::Capacity - 1));
        FailAndDisconnect();
        return false;
    }
    extractStep.extractSelect.Assign(select.GetString(), static_cast<size_t>(select.GetLength()));
    return true;
}

// Forms "zmx_<job>_<task>_<sequence>" or "zmx_<object>_<sequence>" in the work folder and takes
// that name's lock. On a first take it sweeps left login files, then sets the data, SQL and
// pattern names. For example, object "sales" with sequence 5 gives "zmx_sales_5.dat" and the lock
// ".zmx_sales_5.lock".
bool CLoader::BuildWorkFileNames()
{
    // The names of one object's (or one job's task's) runs, but for their sequence.
    CString family;
    if (NamesWorkFilesByJob(targetStep.targetKind) && (jobNumber > 0 || taskNumber > 0))
    {
        family.Format("zmx_%d_%d_", jobNumber, taskNumber);
    }
    else
    {
        // The object's name becomes part of a path: it must not lead out of the work folder.
        if (objectName.Find('/') >= 0 || objectName.Find("..") >= 0)
        {
            LogFormat(2, "The object name %s cannot be used in a file name: it holds \"/\" or \"..\".",
                      objectName.GetString());
            return false;
        }
        family.Format("zmx_%s_", objectName.GetString());
    }
    CString name;
    name.Format("%s%d", family.GetString(), sequence);
    const CString folder(workFiles.workDirectory.c_str());
    const CString stem = folder + name;
    const CString dataName = stem + ".dat";
    // The 4 is ".dat". The test keeps the full name plus terminator within the buffer.
    if (static_cast<size_t>(stem.GetLength()) + 4 >= decltype(workFiles.dataFileName)::Capacity)
    {
        LogFormat(2, "The data file name %s is longer than %d characters.", dataName.GetString(),
                  static_cast<int>(decltype(workFiles.dataFileName)::Capacity - 1));
        return false;
    }
    // A restarted job runs its sequence again, maybe while the first run still goes: the two would write the
    // same files. The lock's name is outside the pattern that load actions delete with.
    const CString lockName = folder + "." + name + ".lock";
    // Whether this run already held a lock is read before Take. Left files are swept only when it
    // did not, so a later call in the same run does not remove files this run wrote.
    const bool lockHeld = workFiles.runLock.Descriptor() >= 0;
    std::string error;
    switch (workFiles.runLock.Take(lockName.str(), error))
    {
    case Quorvelant::Platform::WorkFileLock::Result::Taken:
        // Nothing of an earlier run of these names still runs: the files with a login that a killed one left go.
        if (!lockHeld)
        {
            const std::vector<const char*> endings = SecretWorkFileEndings(targetStep.targetKind);
            for (const char* ending : endings)
            {
                Quorvelant::Platform::RemoveLeftWorkFile((stem + ending).str());
            }
            // Killed runs under other sequences left theirs too, for good where a sequence never comes again:
            // they go where nobody holds their lock.
            Quorvelant::Platform::RemoveLeftRunFiles(
                folder.str(), [&](std::string_view entry) -> std::optional<std::vector<std::string>> {
                    const std::optional<std::string> base = OtherSequenceBase(entry, family.str(), sequence);
                    if (!base)
                    {
                        return std::nullopt;
                    }
                    std::vector<std::string> files;
                    for (const char* ending : endings)
                    {
                        files.push_back(*base + ending);
                    }
                    return files;
                });
        }
        break;
    case Quorvelant::Platform::WorkFileLock::Result::InUse:
        LogFormat(2, "The work files %s.* are in use by another run of the same object and sequence.",
                  stem.GetString());
        return false;
    case Quorvelant::Platform::WorkFileLock::Result::Failed:
        LogFormat(2, "An attempt to create the lock file %s has failed. Error: %s", lockName.GetString(),
                  error.c_str());
        return false;
    }
    // The names are set only after the lock is taken, so a refused run leaves the previous names
    // in place.
    workFiles.dataFileName.Assign(dataName.GetString());
    workFiles.sqlFileName.Assign((stem + ".sql").GetString());
    workFiles.workFilePattern.Assign((stem + ".*").GetString());
    return true;
}

// Builds the work file names, writes the extract statement to the SQL file, opens the data file in
// the chosen encoding, and fills it by ODBC extract or by copying the source file. Every failure
// fails the run through fail.
bool CLoader::WriteDataFile()
{
    const bool odbcSource = !sourceStep.noOdbcExtract;
    const auto fail = [this] {
        FailAndDisconnect();
        return false;
    };
    if (!BuildWorkFileNames())
    {
        return fail();
    }
    // The extract statement, kept beside the data file for whoever reads the run afterwards. It only records
    // the statement for a reader: neither its write nor its close can fail the run. Its creation can: a name
    // that something else holds (another user's file, a link) is never written through.
    Quorvelant::Platform::UniqueFile sqlFile;

    if (odbcSource)
    {
        std::string openError;
        sqlFile = Quorvelant::Platform::CreateWorkFile(workFiles.sqlFileName.c_str(), openError);
        if (!sqlFile)
        {
            LogFormat(2, "An attempt to create the SQL Log file %s has failed. Error: %s",
                      workFiles.sqlFileName.c_str(), openError.c_str());
            return fail();
        }
        CString select(extractStep.extractSelect.c_str());
        // The statement is expanded with parameters up to the buffer's limit, then "%SEQUENCE%"
        // and "%FILE_NAME%" are replaced. If the result would not fit, or expansion fails,
        // extractSelect keeps its unexpanded text.
        if (metaCom->ExpandParametersWithLimit(select,
                                               static_cast<int>(decltype(extractStep.extractSelect)::Capacity - 1)))
        {
            CString number;
            number.Format("%d", sequence);
            // Each token once, left to right: a replacement that holds a token is not expanded again.
            select.Replace("%SEQUENCE%", number.GetString());
            select.Replace("%FILE_NAME%", workFiles.dataFileName.c_str());
            if (static_cast<size_t>(select.GetLength()) < decltype(extractStep.extractSelect)::Capacity)
            {
                extractStep.extractSelect.Assign(select.GetString(), static_cast<size_t>(select.GetLength()));
            }
        }
        else
        {
            LogMessage(metaCom->errorText.GetString(), 1);
        }
    }

    // "UTF8_NOBOM;" takes precedence over "UTF8;", and both take precedence over "UNICODE;".
    DataFileEncoding encoding = DataFileEncoding::Narrow;
    if (workFiles.utf8NoBom)
    {
        encoding = DataFileEncoding::Utf8NoBom;
    }
    else if (workFiles.utf8DataFile)
    {
        encoding = DataFileEncoding::Utf8WithBom;
    }
    else if (workFiles.unicodeDataFile)
    {
        encoding = DataFileEncoding::Utf16;
    }
    if (!workFiles.dataFile.Open(workFiles.dataFileName.c_str(), encoding))
    {
        LogFormat(2, "An attempt to create the intermediate file %s has failed. Error: %s",
                  workFiles.dataFileName.c_str(), workFiles.dataFile.WriteError().c_str());
        return fail();
    }
    // The SQL file receives the final extractSelect, after the expansion above. A write failure is
    // only logged.
    if (sqlFile)
    {
        std::string writeError;
        if (!Quorvelant::Platform::WriteAndCloseWorkFile(std::move(sqlFile), extractStep.extractSelect.c_str(),
                                                         writeError))
        {
            LogFormat(2, "Write error on the SQL Log file %s: %s", workFiles.sqlFileName.c_str(), writeError.c_str());
        }
    }

    if (odbcSource)
    {
        // UTF-8 and UTF-16 files use the wide extractor; narrow files use the plain one.
        const bool extracted =
            (workFiles.utf8DataFile || workFiles.unicodeDataFile) ? ExtractToFileWide() : ExtractToFile();
        if (!extracted)
        {
            return fail();
        }
        // The source is released as soon as the extract ends; ReleaseRoad disconnects it again
        // later.
        DisconnectSource();
    }
    else
    {
        // A Windows file source: the load's file becomes the data file.
        workFiles.dataFile.Close();
        const std::string source = std::string(workFiles.loadFilePath.c_str()) + workFiles.loadFileName.c_str();
        std::string error;
        if (!Quorvelant::Platform::CopyToWorkFile(source, workFiles.dataFileName.c_str(), error))
        {
            LogFormat(2, "An attempt to copy the source file %s has failed. Error: %s", source.c_str(), error.c_str());
            return fail();
        }
        const long long lineFeeds = CountLineFeeds(workFiles.dataFileName.c_str());
        // Rows are counted as line feeds, and an unreadable copy counts as 0 rows.
        rowsRead += static_cast<int32_t>(lineFeeds > 0 ? lineFeeds : 0);
    }
    if (!workFiles.dataFile.Close())
    {
        LogFormat(2, "Write error on the data file %s: %s", workFiles.dataFileName.c_str(),
                  workFiles.dataFile.WriteError().c_str());
        return fail();
    }
    LogFormat(3, "Data File created with %d rows.", rowsRead);

    // Cut values do not fail the extract, and the load continues. A status of 1 becomes -1, any
    // other status stays, and errorText takes the truncation message.
    if (extractStep.truncatedValues > 0)
    {
        LogFormat(2,
                  "%d values of %s were longer than their fetch buffers and were cut: the data file lacks their "
                  "ends.",
                  extractStep.truncatedValues, objectName.GetString());
        if (status == 1)
        {
            status = -1;
        }
        std::lock_guard<std::mutex> lock(logLock);
        errorText.Assign(extractStep.truncationMessage.c_str());
    }
    return true;
}

// Checks that the object is an export from a supported source, loads its export settings, source
// table and load actions, and reads the source login. Greenplum exports then run on the host or
// locally; every other supported kind takes the PDW/Windows road.
void CLoader::RunExportRoad()
{
    // Export failures reach the result through the error text only, not through the run log.
    const auto failWith = [this](const CString& message) {
        {
            std::lock_guard<std::mutex> lock(logLock);
            lastMessage.Assign(message.GetString());
        }
        FailAndDisconnect();
    };
    if (object.objType != ObjectExport)
    {
        failWith("Only export objects can be exported");
        return;
    }
    CString message;
    const int kind = metaCom->GetExportSourceDatabaseType(object.objKey);
    if (!IsExportSourceDatabase(kind))
    {
        // GetDatabaseTypeName supplies the readable name of the refused kind.
        message.Format("The object %s (%d) resides in %s which is not a supported target database",
                       object.qualifiedName.GetString(), object.objKey, GetDatabaseTypeName(kind).GetString());
        failWith(message);
        return;
    }
    ResetExportInfo(exportInfo);
    exportInfo.objKey = object.objKey;
    if (!LoadExportInfo(object.objKey))
    {
        message.Format("Unable to load the export info for object %s (%d)", object.qualifiedName.GetString(),
                       object.objKey);
        failWith(message);
        return;
    }
    CString sourceTable;
    std::vector<CString> actions;
    if (!CheckExportSourceTable(object.objKey, sourceTable) || !metaCom->GetLoadActions(object.objKey, actions))
    {
        message.Format("Unable to load the export info for object %s (%d)", object.qualifiedName.GetString(),
                       object.objKey);
        failWith(message);
        return;
    }
    int targetKey = 0;
    PsqlInvocation login;
    CString port;
    // A SQL Server source has no login of its own here: the script uses its defaults.
    if (kind != DatabaseSqlServer)
    {
        ResetConnectionRecord(exportSourceConnection);
    }
    // For a source other than SQL Server, the export's source connection key and target key are
    // read, then the connection record, then its host, port, database and login.
    if (kind != DatabaseSqlServer
        && (!metaCom->GetExportSourceConnection(object.objKey, exportSourceConnection.connectKey, targetKey, kind)
            || !metaCom->GetConnectionInfo(exportSourceConnection, false)
            || !targetOperations->GetConnectionDetails(exportSourceConnection, login.host, port, login.database,
                                                       login.user, login.password)))
    {
        message.Format("Unable to retrieve Server Login information for object %s (%d)",
                       object.qualifiedName.GetString(), object.objKey);
        failWith(message);
        return;
    }
    // SQL Server and PDW sources both take this road.
    if (kind != DatabaseGreenplum)
    {
        RunPdwWinExportRoad(login, port, sourceTable, actions);
        return;
    }
    if (login.user.IsEmpty())
    {
        failWith("No extract user ID string set");
        return;
    }
    if (login.password.IsEmpty())
    {
        failWith("No extract password string set");
        return;
    }
    CString controlFile, auditFile, errorFile, batchFile, dataFile, triggerFile;
    // Greenplum exports always write a ".bat" script name.
    BuildExportFileNames(false, controlFile, auditFile, errorFile, batchFile, dataFile, triggerFile);
    if (hostStep.scriptOnUnixHost)
    {
        // Both Greenplum roads close the repository connection before FailRun, so a failure still
        // leaves it disconnected.
        const bool exportedOnHost = RunGreenplumExportOnHost(login, sourceTable, controlFile, auditFile, errorFile,
                                                             batchFile, dataFile, triggerFile, actions);
        DisconnectMetadata();
        if (!exportedOnHost)
        {
            FailRun();
        }
        return;
    }
    const bool exported = RunGreenplumExportLocally(login, sourceTable, controlFile, auditFile, errorFile, batchFile,
                                                    dataFile, triggerFile, actions);
    DisconnectMetadata();
    if (!exported)
    {
        FailRun();
    }
}

// Builds the column list for tables and retro copies, opens the UTF-8 data file if the plan writes
// one, then starts the SSH session and checks its logon. An empty data file lowers the run's
// status. A write failure on the session fails the run.
bool CLoader::RunUnixHostRoad(const RoadPlan& plan)
{
    if ((object.objType == ObjectLoadTable || object.objType == ObjectRetroCopy)
        && !BuildColumnList(sourceStep.noOdbcExtract))
    {
        FailAndDisconnect();
        return false;
    }
    // The data file is open before the session starts: the host's data may arrive at once.
    if (plan.writesDataFile)
    {
        if (!BuildWorkFileNames())
        {
            FailAndDisconnect();
            return false;
        }
        if (!workFiles.dataFile.Open(workFiles.dataFileName.c_str(), DataFileEncoding::Utf8NoBom))
        {
            LogFormat(2, "An attempt to create the intermediate file %s has failed. Error: %s",
                      workFiles.dataFileName.c_str(), workFiles.dataFile.WriteError().c_str());
            FailAndDisconnect();
            return false;
        }
    }
    if (!SshCreatePipeAndConnect())
    {
        // Why the client did not start was logged last: it is the run's message.
        FailAndDisconnect();
        return false;
    }
    // A wait that ends abnormally is only logged; SshCheckLogon decides whether the road goes on.
    if (!SshWaitForLogon())
    {
        LogMessage("ERROR: Connection to host terminated abnormally.", 2);
    }
    if (!SshCheckLogon())
    {
        FailAndDisconnect();
        return false;
    }
    if (plan.writesDataFile)
    {
        if (!workFiles.dataFile.Close())
        {
            LogFormat(2, "Write error on the data file %s: %s", workFiles.dataFileName.c_str(),
                      workFiles.dataFile.WriteError().c_str());
            FailAndDisconnect();
            return false;
        }
        // With no host data, a status of 1 becomes -1, so the run does not end as a plain success.
        if (!hostStep.hostDataReceived)
        {
            if (sourceStep.sourceOnUnixHost && !isFileLoad)
            {
                LogMessage("WARNING: No data was read from host.", 3);
            }
            // An empty data file is never loaded as a success.
            LogFormat(3, "WARNING: No data was read from host %s for the file %s%s; the data file %s is empty.",
                      hostStep.hostName.c_str(), workFiles.loadFilePath.c_str(), workFiles.loadFileName.c_str(),
                      workFiles.dataFileName.c_str());
            if (status == 1)
            {
                status = -1;
            }
        }
        if (sourceStep.sourceOnUnixHost)
        {
            LogFormat(3, "Data File created with %d rows, %lld bytes.", rowsRead,
                      static_cast<long long>(hostStep.bytesReceived));
        }
        else
        {
            LogFormat(3, "Data File created with %d rows.", rowsRead);
        }
    }
    // A failed write to the host fails the run even though the data file is already complete.
    if (sourceStep.sourceOnUnixHost && hostStep.sshWriteFailed)
    {
        FailAndDisconnect();
        return false;
    }
    return true;
}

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
#include "scripts/ExpandCharCodes.h"
#include "scripts/ScriptType.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace
{
constexpr int HostScript = 3;
constexpr int LoadTable = 8;
constexpr int ExportObject = 13;
constexpr int RetroCopy = 22;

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
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        return -1;
    }
    long long count = 0;
    char buffer[65536];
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
    CString reason = metaCom->errorText;
    reason.TrimRight();
    return reason;
}

bool CLoader::ReadScriptHeader(int scriptKey)
{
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
        const char separator = scriptOnUnixHost || folder.FindOneOf(":\\") < 0 ? '/' : '\\';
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

void CLoader::FailAndDisconnect()
{
    FailRun();
    DisconnectMetadata();
}

void CLoader::ProcessObject()
{
    if (!ConnectODBCDW())
    {
        FailRun();
        return;
    }
    // The previous run's cache goes before the reader it points to.
    targetOperations.reset();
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
    std::snprintf(objectKeyText.data(), decltype(objectKeyText)::Capacity, "%d", object.objKey);
    if (object.objType == 0 || object.objKey == 0)
    {
        LogFormat(2, "Unable to locate the object %s", objectName.GetString());
        FailAndDisconnect();
        return;
    }

    bool readColumns = false;
    if (!DispatchByObjectType(readColumns) || (readColumns && !ReadObjectColumns()) || !PrepareConnections())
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

bool CLoader::DispatchByObjectType(bool& readColumns)
{
    // A reader that fails keeps its reason in its error text; log it, so that it becomes the run's.
    const auto failWithReaderError = [this] {
        if (!metaCom->errorText.IsEmpty())
        {
            LogMessage(metaCom->errorText.GetString(), 2);
        }
        FailAndDisconnect();
        return false;
    };

    readColumns = false;
    switch (object.objType)
    {
    case HostScript:
        if (!ReadScriptHeader(object.objKey))
        {
            FailAndDisconnect();
            return false;
        }
        scriptHeaderRead = true;
        isScriptRun = true;
        scriptObject = object;
        sourceConnectionKey = scriptInfo.connectKey;
        scriptConnectionKey = scriptInfo.connectKey;
        return true;

    case ExportObject:
    {
        int connectKey = 0;
        if (!metaCom->GetExportConnectKey(object.objKey, connectKey))
        {
            LogFormat(2, "Unable to retrieve the connection key for object %s", objectName.GetString());
            FailAndDisconnect();
            return false;
        }
        sourceConnectionKey = connectKey;
        scriptConnectionKey = connectKey;
        return true;
    }

    case RetroCopy:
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
        loadInfo.maxErrors = 0;
        readColumns = true;
        return true;

    case LoadTable:
        loadInfo.objKey = object.objKey;
        loadInfo.targetDatabaseType = object.effectiveDatabaseType;
        if (!metaCom->GetLoadInfo(loadInfo))
        {
            return failWithReaderError();
        }
        sourceConnectionKey = loadInfo.connectKey;
        transformInd.Assign(loadInfo.transformInd.GetString());
        objectSchema.Assign(object.schema.GetString());
        loadType.Assign(loadInfo.loadType.GetString());
        objectShortName.Assign(object.shortName.GetString());
        objectTempDatabase.Assign(object.tempDatabase.GetString());
        headerLine.Assign(loadInfo.headerLine.GetString());
        objectTablespace.Assign(object.tablespace.GetString());
        {
            // The texts that become the statement, the data file's delimiter and paths: whole or not at all.
            WholeTextCopy copy;
            copy(fromTable, loadInfo.fromTable, "from table");
            copy(whereClause, loadInfo.whereClause, "where clause");
            copy(fileDelimiter, loadInfo.fileDelimiter, "file delimiter");
            copy(loadStatement, loadInfo.loadStatement, "load statement");
            copy(loadOptions, loadInfo.loadOptions, "load options");
            copy(sourceColumns, loadInfo.sourceColumns, "source columns");
            copy(loadFileName, loadInfo.fileName, "file name");
            copy(loadFilePath, loadInfo.filePath, "file path");
            if (copy.FailedField() != nullptr)
            {
                LogFormat(2, "The %s of %s is longer than %d bytes; it is not used cut.", copy.FailedField(),
                          objectName.GetString(), copy.FailedLimit());
                FailAndDisconnect();
                return false;
            }
        }

        if (loadType.IsEmpty() || !Holds("FNS", loadType.c_str()) || loadType.Length() != 1)
        {
            LogMessage("Only objects with a load type of Native ODBC or File or Script are supported", 2);
            FailAndDisconnect();
            return false;
        }
        if (loadInfo.loadMethod == 7 || loadInfo.loadMethod == 10)
        {
            isFileLoad = true;
            scriptConnectionKey = sourceConnectionKey;
        }
        if (loadInfo.loadMethod == 8 || loadInfo.loadMethod == 11 || loadInfo.loadMethod == 15)
        {
            isScriptRun = true;
            scriptObject.objKey = object.scriptKey;
            if (metaCom->FindObject(scriptObject, false, false) != Found)
            {
                LogFormat(2, "Unable to locate the script object %d for %s", object.scriptKey, objectName.GetString());
                LogFormat(2, "%s", metaCom->errorText.GetString());
                FailAndDisconnect();
                return false;
            }
            if (loadInfo.loadMethod == 15)
            {
                if (!ReadScriptHeader(object.scriptKey))
                {
                    FailAndDisconnect();
                    return false;
                }
                scriptHeaderRead = true;
                scriptConnectionKey = scriptInfo.connectKey;
            }
            else
            {
                scriptConnectionKey = sourceConnectionKey;
            }
            if (fileDelimiter.IsEmpty())
            {
                fileDelimiter.Assign("|");
            }
            else if (std::strcmp(fileDelimiter.c_str(), "NONE") == 0)
            {
                fileDelimiter.Clear();
            }
        }
        readColumns = true;
        return true;

    default:
    {
        // Any other object runs its process script, the "primary" (update) or "secondary" (build) one.
        int scriptKey = 0;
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
        if (script.objType == HostScript && !ReadScriptHeader(scriptKey))
        {
            FailAndDisconnect();
            return false;
        }
        if (script.objType != HostScript || !(scriptInfo.scriptType == Quorvelant::MakeUnixScriptType()))
        {
            LogMessage("Unable to resolve the YVD process.", 2);
            FailAndDisconnect();
            return false;
        }
        scriptConnectionKey = scriptInfo.connectKey;
        isProcessScript = true;
        isLoad = false;
        readColumns = true;
        return true;
    }
    }
}

bool CLoader::ReadObjectColumns()
{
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
            sourceConnectionKey = source.connectKey;
            return true;
        }
    }
    LogMessage("Unable to locate the source object.", 2);
    FailAndDisconnect();
    return false;
}

bool CLoader::PrepareConnections()
{
    if (!LookUpSourceConnection()
        || ((isScriptRun || isFileLoad || isExport || isProcessScript) && !LookUpScriptConnection())
        || !LookUpTargetConnection())
    {
        FailAndDisconnect();
        return false;
    }
    if (targetKind == 11 && object.objType == LoadTable && std::strcmp(loadType.c_str(), "N") == 0
        && std::strcmp(sourceConnectionType.c_str(), "U") == 0)
    {
        workDirectory.Assign(workFolder.Left(1026).GetString());
    }

    const RoadPlan plan = PlanCurrentRoad();
    sourceOnUnixHost = plan.sourceOnUnixHost;
    scriptOnUnixHost = plan.scriptOnUnixHost;
    sourceOnHadoop = plan.sourceOnHadoop;
    noOdbcExtract = plan.noOdbcExtract;

    if (sourceOnUnixHost || scriptOnUnixHost)
    {
        LogFormat(2, "Running scripts on a Unix host over SSH is not available yet: object %s was not processed.",
                  objectName.GetString());
        FailAndDisconnect();
        return false;
    }
    return true;
}

RoadPlan CLoader::PlanCurrentRoad() const
{
    RoadInput input;
    input.objectType = object.objType;
    input.loadType = loadType.c_str();
    input.sourceConnectionType = sourceConnectionType.c_str();
    input.scriptConnectionType = scriptConnectionType.c_str();
    input.targetKind = targetKind;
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
    isLoad = plan.isLoad;

    if (isScriptRun || isProcessScript)
    {
        if ((!scriptHeaderRead && !ReadScriptHeader(object.scriptKey)) || !ReadScriptText())
        {
            FailAndDisconnect();
            return;
        }
        metaCom->StringSubstitutions(object, scriptInfo.scriptText, false);
    }

    if (plan.localPreparation && !PrepareLocalExtract())
    {
        return;
    }
    if (plan.writesDataFile && !WriteDataFile())
    {
        return;
    }

    if (plan.finish == RoadPlan::Finish::PdwLoad)
    {
        LogFormat(2, "The Parallel Data Warehouse load is not available yet: object %s was not loaded.",
                  objectName.GetString());
        FailAndDisconnect();
        return;
    }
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
                                     && std::strcmp(sourceConnectionType.c_str(), "U") != 0
                                     && std::strcmp(sourceConnectionType.c_str(), "H") != 0;
    const CString options =
        LengthPrefixedOption(loadOptions.c_str(), nativeOptionKeyword ? "NATIVEOPTION=" : "OPTIONS=");
    nativeOptions.Assign(options.GetString());
    CString upperOptions = options;
    upperOptions.MakeUpper();
    nativeOptionsUpper.Assign(upperOptions.GetString());

    if (object.objType == LoadTable && !Holds(loadOptions.c_str(), "NOPARAMWRITE;"))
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
    if (!ConnectODBCTarget())
    {
        FailAndDisconnect();
        DisconnectTarget();
        return;
    }
    if (targetKind >= 2 && targetKind <= 6)
    {
        static const char* const targetNames[] = {"SQL Server", "DB2", "Teradata", "Oracle", "Netezza"};
        LogFormat(2, "The native load into %s is not available yet: object %s was not loaded.",
                  targetNames[targetKind - 2], objectName.GetString());
        FailAndDisconnect();
        DisconnectTarget();
        return;
    }
    LogMessage("Invalid Target database type", 1);
    FailAndDisconnect();
    DisconnectTarget();
}

bool CLoader::PrepareLocalExtract()
{
    if (!noOdbcExtract)
    {
        if (!ConnectODBCSource())
        {
            FailAndDisconnect();
            return false;
        }
        extractSelect.Assign("SELECT ");
        if (Holds(loadOptions.c_str(), "DISTINCT;"))
        {
            extractSelect.Append(" DISTINCT ");
        }
    }
    if (Holds(loadOptions.c_str(), "UTF8_NOBOM;"))
    {
        utf8DataFile = true;
        utf8NoBom = true;
    }
    else if (Holds(loadOptions.c_str(), "UTF8;"))
    {
        utf8DataFile = true;
    }
    else if (Holds(loadOptions.c_str(), "UNICODE;"))
    {
        unicodeDataFile = true;
    }
    if (!BuildColumnList(noOdbcExtract))
    {
        FailAndDisconnect();
        DisconnectSource();
        return false;
    }

    CString table(fromTable.c_str());
    if (targetKind == 2)
    {
        table.Replace(",.", ",");
        if (sourceIsText)
        {
            table.TrimLeft('.');
        }
        else if (table.Left(1) == ".")
        {
            table.Delete(0);
        }
    }
    else if (targetKind == 3 && sourceIsText && table.Left(1) == ".")
    {
        table.Delete(0);
    }
    fromTable.Assign(table.GetString());
    if (noOdbcExtract)
    {
        return true;
    }

    // The SELECT never passes its buffer: a statement that would is refused.
    CString select(extractSelect.c_str());
    if (!IsYes(transformInd.c_str()))
    {
        select += CString(sourceColumns.c_str()) + " FROM " + fromTable.c_str() + " " + whereClause.c_str();
    }
    if (!loadStatement.IsEmpty())
    {
        select = loadStatement.c_str();
    }
    else if (IsYes(transformInd.c_str()))
    {
        select += CString(selectColumnList.c_str()) + " FROM ";
        if (object.objType == RetroCopy)
        {
            CString table(fromTable.c_str());
            if (!sourceSchema.IsEmpty())
            {
                select += sourceSchema.c_str();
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
            select += CString(fromTable.c_str()) + " " + whereClause.c_str();
        }
    }
    if (static_cast<size_t>(select.GetLength()) >= decltype(extractSelect)::Capacity)
    {
        LogFormat(2, "The extract statement of %s is longer than %d characters. Extract aborted.",
                  objectName.GetString(), static_cast<int>(decltype(extractSelect)::Capacity - 1));
        FailAndDisconnect();
        DisconnectSource();
        return false;
    }
    extractSelect.Assign(select.GetString(), static_cast<size_t>(select.GetLength()));
    return true;
}

bool CLoader::BuildWorkFileNames()
{
    CString stem;
    if ((targetKind == 2 || targetKind == 5) && (jobNumber > 0 || taskNumber > 0))
    {
        stem.Format("%szmx_%d_%d_%d", workDirectory.c_str(), jobNumber, taskNumber, sequence);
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
        stem.Format("%szmx_%s_%d", workDirectory.c_str(), objectName.GetString(), sequence);
    }
    const CString dataName = stem + ".dat";
    if (static_cast<size_t>(stem.GetLength()) + 4 >= decltype(dataFileName)::Capacity)
    {
        LogFormat(2, "The data file name %s is longer than %d characters.", dataName.GetString(),
                  static_cast<int>(decltype(dataFileName)::Capacity - 1));
        return false;
    }
    dataFileName.Assign(dataName.GetString());
    sqlFileName.Assign((stem + ".sql").GetString());
    workFilePattern.Assign((stem + ".*").GetString());
    return true;
}

bool CLoader::WriteDataFile()
{
    const bool odbcSource = !noOdbcExtract;
    const auto fail = [&] {
        FailAndDisconnect();
        if (odbcSource)
        {
            DisconnectSource();
        }
        if (sqlFileOpen)
        {
            std::fclose(sqlFile);
            sqlFile = nullptr;
            sqlFileOpen = false;
        }
        dataFile.Close();
        return false;
    };
    if (!BuildWorkFileNames())
    {
        return fail();
    }

    if (odbcSource)
    {
        std::string openError;
        sqlFile = Quorvelant::Platform::CreateWorkFile(sqlFileName.c_str(), openError);
        sqlFileOpen = sqlFile != nullptr;
        if (!sqlFileOpen)
        {
            LogFormat(2, "An attempt to create the SQL Log file %s has failed. Error number %d", sqlFileName.c_str(),
                      errno);
            LogFormat(2, "%s: %s", sqlFileName.c_str(), openError.c_str());
        }
        CString select(extractSelect.c_str());
        if (metaCom->ExpandParametersWithLimit(select, static_cast<int>(decltype(extractSelect)::Capacity - 1)))
        {
            CString number;
            number.Format("%d", sequence);
            // Each token once, left to right: a replacement that holds a token is not expanded again.
            select.Replace("%SEQUENCE%", number.GetString());
            select.Replace("%FILE_NAME%", dataFileName.c_str());
            if (static_cast<size_t>(select.GetLength()) < decltype(extractSelect)::Capacity)
            {
                extractSelect.Assign(select.GetString(), static_cast<size_t>(select.GetLength()));
            }
        }
        else
        {
            LogMessage(metaCom->errorText.GetString(), 1);
        }
    }

    DataFileEncoding encoding = DataFileEncoding::Narrow;
    if (utf8NoBom)
    {
        encoding = DataFileEncoding::Utf8NoBom;
    }
    else if (utf8DataFile)
    {
        encoding = DataFileEncoding::Utf8WithBom;
    }
    else if (unicodeDataFile)
    {
        encoding = DataFileEncoding::Utf16;
    }
    if (!dataFile.Open(dataFileName.c_str(), encoding))
    {
        LogFormat(2, "An attempt to create the intermediate file %s has failed. Error: %s", dataFileName.c_str(),
                  dataFile.WriteError().c_str());
        return fail();
    }
    if (odbcSource && sqlFileOpen)
    {
        std::string writeError;
        if (!Quorvelant::Platform::WriteAndCloseWorkFile(sqlFile, extractSelect.c_str(), writeError))
        {
            LogFormat(2, "Write error on the SQL Log file %s: %s", sqlFileName.c_str(), writeError.c_str());
        }
        sqlFile = nullptr;
        sqlFileOpen = false;
    }

    if (odbcSource)
    {
        const bool extracted = (utf8DataFile || unicodeDataFile) ? ExtractToFileWide() : ExtractToFile();
        if (!extracted)
        {
            return fail();
        }
        DisconnectSource();
    }
    else
    {
        // A Windows file source: the load's file becomes the data file.
        dataFile.Close();
        const std::string source = std::string(loadFilePath.c_str()) + loadFileName.c_str();
        std::string error;
        if (!Quorvelant::Platform::CopyToWorkFile(source, dataFileName.c_str(), error))
        {
            LogFormat(2, "An attempt to copy the source file %s has failed. Error: %s", source.c_str(), error.c_str());
            return fail();
        }
        const long long lineFeeds = CountLineFeeds(dataFileName.c_str());
        rowsRead += static_cast<int32_t>(lineFeeds > 0 ? lineFeeds : 0);
    }
    if (!dataFile.Close())
    {
        LogFormat(2, "Write error on the data file %s: %s", dataFileName.c_str(), dataFile.WriteError().c_str());
        return fail();
    }
    LogFormat(3, "Data File created with %d rows.", rowsRead);

    if (truncatedValues > 0)
    {
        LogFormat(2,
                  "%d values of %s were longer than their fetch buffers and were cut: the data file lacks their "
                  "ends.",
                  truncatedValues, objectName.GetString());
        if (status == 1)
        {
            status = -1;
        }
        std::lock_guard<std::mutex> lock(logLock);
        errorText.Assign(truncationMessage.c_str());
    }
    return true;
}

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
    if (object.objType != ExportObject)
    {
        failWith("Only export objects can be exported");
        return;
    }
    CString message;
    const int kind = metaCom->GetExportSourceDatabaseType(object.objKey);
    if (kind != 2 && kind != 7 && kind != 11)
    {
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
    // The export's source-table check, its batch scripts and its Greenplum client come with the export roads.
    LogFormat(2, "Exporting is not available yet: object %s was not exported.", objectName.GetString());
    FailAndDisconnect();
}

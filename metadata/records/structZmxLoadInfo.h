/*
 * Value record that carries one load table's definition from the repository reader to the engine
 * and the script writers. The raw load-option text is kept beside the settings. It has no reset
 * function of its own, so its member initializers are its only starting state.
 */
#pragma once

#include "metadata/records/structZmxSsisOptions.h"
#include "platform/CString.h"
#include "scripts/ScriptType.h"

#include <cstdint>

// The load definition of a load table (qv_load_tab) joined with its source connection, script,
// procedure and script language, and the settings read from its load options.
struct structZmxLoadInfo
{
    int32_t objKey = 0;             // look-up input
    int32_t targetDatabaseType = 0; // look-up input: the load table's effective database type
    // Unlike the export record, every integer here starts at 0, the keys included.
    int32_t loadMethod = 0;
    CString loadType;
    CString sourceSchema;
    CString sourceTable;
    CString sourceColumns;
    CString whereClause;
    CString viewName;
    CString viewWhere;
    CString loadStatement;
    CString sourceConnectionName;
    CString sourceDblinkId;
    CString scriptName;
    CString preAction;
    CString preSql;
    CString sourceUser;
    CString sourcePassword;
    CString fromTable;
    CString viewTable;
    CString viewColumns;
    int32_t connectKey = 0;
    int32_t scriptKey = 0;
    // Has no initializer here, so it starts as its own type's default.
    Quorvelant::ScriptType scriptType;
    int32_t scriptConnectKey = 0;
    CString sourceConnectionTypeLetter;
    int32_t sourceConnectionType = 0;
    int32_t procedureKey = 0;
    CString procedureName;
    CString transformInd;
    CString nonMandatoryInd;
    CString missingColumnAction;
    CString sourceDatabaseId;
    CString sourceHostId;
    // Changing this text does not update the settings fields, because the record holds no logic
    // linking them.
    CString loadOptions;
    CString sourceAttributes;
    int32_t fileWait = 0;
    CString waitAction;
    CString fileName;
    CString filePath;
    CString fileNameRename;
    CString filePathRename;
    CString triggerName;
    CString triggerPath;
    CString triggerNameRename;
    CString triggerPathRename;
    CString triggerDelimiter;
    CString triggerPrefix;
    CString fileDelimiter;
    CString headerLine;
    CString fileParsed;
    CString truncateOption;
    CString recordDelimiter;
    CString loadRoutine;
    CString loadMethodName;
    CString utilityOptions;
    CString optionsDelimiter;
    CString modifier;
    CString loadOption;
    CString loggingMode;
    CString nativeOption;
    CString enclosedBy;
    int32_t enclosureType = 0;
    CString nullAs;
    CString nullAsNs;
    CString escape;
    int32_t compressOnRename = 0;
    int32_t loadNewest = 0;
    int32_t logDetail = 0;
    int32_t fileLoop = 0;
    int32_t headTailValidate = 0;
    int32_t failIncompleteLoad = 0;
    int32_t auditAction = 0;
    int32_t dssLoadFile = 0;
    CString insertHint;
    int32_t unicode = 0;
    int32_t writeParameter = 0;
    int32_t distinct = 0;
    CString tptMode;
    CString tptLoadAttributes;
    CString tptOdbcAttributes;
    CString charset;
    CString charsetCopy;
    CString minSessions;
    CString maxSessions;
    CString fileFormat;
    int32_t bdaFileLocal = 0;
    int32_t checkExists = 0;
    int32_t waitForFile = 0;
    int32_t hasHeaderLine = 0;
    int32_t noTransform = 0;
    int32_t nonMandatory = 0;
    int32_t hasSqoopSplitBy = 0;
    int32_t minSessionCount = 0;
    int32_t maxSessionCount = 0;
    int32_t hasMaxSessions = 0;
    CString sourceHost;
    int32_t readInstances = 0;
    int32_t writeInstances = 0;
    CString memorySize;
    CString logJobName;
    CString tbOptions;
    CString tlOptions;
    int32_t maxErrors = 0;
    // Starts with its own type's defaults, countRows 1 and both case settings 4, rather than
    // zeros.
    structZmxSsisOptions ssisOptions;
    CString pdwLoadMode;
    CString pdwUpsertKey;
    int32_t pdwUseStage = 0;
    int32_t pdwUseMultiTransactionMode = 0;
    CString sqoopGenericOptions;
    CString sqoopToolOptions;
    CString sqoopSplitBy;
    CString sqoopTempDir;
};

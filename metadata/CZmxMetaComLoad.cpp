/*
 * Reads one load-table definition and its numbered action programs from the repository.
 * GetLoadInfo binds a 49-column LoadRow, copies each fetched row into the caller's
 * structZmxLoadInfo and checks for cut texts. It then takes the login from the source connection,
 * derives the connection type and load method, parses the load options and turns text settings
 * into counts and flags. GetLoadActions gathers numbered programs in a map and lays them out in a
 * vector indexed by number minus one.
 */
#include "metadata/CZmxMetaCom.h"
#include "metadata/LoadOptions.h"
#include "metadata/LoadQueries.h"
#include "metadata/MetaColumn.h"
#include "metadata/NameTables.h"
#include "metadata/OptionText.h"
#include "metadata/WholeTextCheck.h"
#include "metadata/records/structZmxConnection.h"
#include "metadata/records/structZmxLoadInfo.h"
#include "rdbms/ConnectionType.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

#include <map>
#include <memory>
#include <vector>

namespace
{
// A target case left open becomes upper case on DB2 and Oracle and explicitly none elsewhere.
int DefaultTargetCase(int targetDatabaseType)
{
    // Example: DatabaseDb2 gives 1, while DatabaseSqlServer falls to the default 3.
    switch (targetDatabaseType)
    {
    case Quorvelant::DatabaseDb2:
    case Quorvelant::DatabaseOracle: return 1;
    default: return 3;
    }
}

// The result columns of the load statement, in select-list order.
struct LoadRow
{
    MetaTextColumn loadType{64};
    MetaTextColumn sourceSchema{64};
    MetaTextColumn sourceTable{2048};
    MetaTextColumn sourceColumns{4000};
    // The repository column holds 4,000 characters; a clause is never run cut.
    MetaTextColumn whereClause{4000};
    MetaTextColumn viewName{64};
    MetaTextColumn viewWhere{2048};
    MetaTextColumn loadStatement{4000};
    MetaTextColumn sourceConnectionName{64};
    MetaTextColumn sourceDblinkId{1024};
    MetaTextColumn scriptName{64};
    MetaTextColumn preAction{1};
    MetaTextColumn preSql{2048};
    MetaTextColumn sourceUser{1024};
    MetaTextColumn sourcePassword{1024};
    MetaTextColumn fromTable{2048};
    MetaTextColumn viewTable{2048};
    MetaTextColumn viewColumns{4000};
    MetaIntColumn connectKey;
    MetaIntColumn scriptKey;
    MetaTextColumn scriptTypeCode{1};
    MetaTextColumn connectionTypeLetter{1};
    MetaIntColumn procedureKey;
    MetaTextColumn transformInd{1};
    MetaTextColumn nonMandatoryInd{1};
    MetaTextColumn missingColumnAction{1};
    MetaTextColumn sourceDatabaseId{1024};
    MetaTextColumn sourceHostId{64};
    MetaTextColumn loadOptions{4000};
    MetaTextColumn sourceAttributes{4000};
    MetaIntColumn fileWait;
    MetaTextColumn waitAction{1};
    MetaTextColumn fileName{256};
    MetaTextColumn filePath{1024};
    MetaTextColumn fileNameRename{256};
    MetaTextColumn filePathRename{1024};
    MetaTextColumn triggerName{256};
    MetaTextColumn triggerPath{1024};
    MetaTextColumn triggerNameRename{256};
    MetaTextColumn triggerPathRename{1024};
    MetaTextColumn triggerDelimiter{10};
    MetaTextColumn triggerPrefix{64};
    MetaTextColumn fileDelimiter{10};
    MetaTextColumn headerLine{1};
    MetaTextColumn fileParsed{1};
    MetaTextColumn procedureName{64};
    MetaIntColumn scriptConnectKey;
    MetaIntColumn scriptLanguageKey;
    MetaTextColumn scriptLanguageName{64};

    // A running counter covers the texts at 1-18, 24-30 and 32-46, with fixed numbers for 19-23,
    // 31 and 47-49. A text added to the first list would therefore land on 19 and collide with
    // connectKey, so member lists and fixed numbers must match the select order.
    void Bind(SQLHSTMT statement)
    {
        SQLUSMALLINT column = 1;
        for (MetaTextColumn* text :
             {&loadType, &sourceSchema, &sourceTable, &sourceColumns, &whereClause, &viewName, &viewWhere,
              &loadStatement, &sourceConnectionName, &sourceDblinkId, &scriptName, &preAction, &preSql, &sourceUser,
              &sourcePassword, &fromTable, &viewTable, &viewColumns})
            text->Bind(statement, column++);
        connectKey.Bind(statement, 19);
        scriptKey.Bind(statement, 20);
        scriptTypeCode.Bind(statement, 21);
        connectionTypeLetter.Bind(statement, 22);
        procedureKey.Bind(statement, 23);
        // Restarts after the fixed columns 19 to 23.
        column = 24;
        for (MetaTextColumn* text : {&transformInd, &nonMandatoryInd, &missingColumnAction, &sourceDatabaseId,
                                     &sourceHostId, &loadOptions, &sourceAttributes})
            text->Bind(statement, column++);
        fileWait.Bind(statement, 31);
        column = 32;
        for (MetaTextColumn* text : {&waitAction, &fileName, &filePath, &fileNameRename, &filePathRename, &triggerName,
                                     &triggerPath, &triggerNameRename, &triggerPathRename, &triggerDelimiter,
                                     &triggerPrefix, &fileDelimiter, &headerLine, &fileParsed, &procedureName})
            text->Bind(statement, column++);
        scriptConnectKey.Bind(statement, 47);
        scriptLanguageKey.Bind(statement, 48);
        scriptLanguageName.Bind(statement, 49);
    }

    // The texts that become SQL, paths, commands or logins: the message naming the first one read cut.
    CString CutField(int objectKey) const
    {
        CString owner;
        owner.Format("load table %d", objectKey);
        return CheckWholeTexts({{"source schema", &sourceSchema},
                                {"source table", &sourceTable},
                                {"source columns", &sourceColumns},
                                {"where clause", &whereClause},
                                {"view name", &viewName},
                                {"view where clause", &viewWhere},
                                {"load statement", &loadStatement},
                                {"source database link", &sourceDblinkId},
                                {"pre-load SQL", &preSql},
                                {"source user", &sourceUser},
                                {"source password", &sourcePassword},
                                {"from table", &fromTable},
                                {"view table", &viewTable},
                                {"view columns", &viewColumns},
                                {"source database", &sourceDatabaseId},
                                {"source host", &sourceHostId},
                                {"load options", &loadOptions},
                                {"source connection attributes", &sourceAttributes},
                                {"file name", &fileName},
                                {"file path", &filePath},
                                {"renamed file name", &fileNameRename},
                                {"renamed file path", &filePathRename},
                                {"trigger file name", &triggerName},
                                {"trigger file path", &triggerPath},
                                {"renamed trigger file name", &triggerNameRename},
                                {"renamed trigger file path", &triggerPathRename},
                                {"trigger delimiter", &triggerDelimiter},
                                {"trigger prefix", &triggerPrefix},
                                {"file delimiter", &fileDelimiter},
                                {"procedure name", &procedureName}},
                               owner);
    }

    // Fills every field the query supplies. objKey and targetDatabaseType are not touched here and
    // keep the caller's values. The script type is built from the type code, the language key,
    // whether that key is NULL and the language name.
    void CopyTo(structZmxLoadInfo& load) const
    {
        load.loadType = loadType.Text();
        load.sourceSchema = sourceSchema.Text();
        load.sourceTable = sourceTable.Text();
        load.sourceColumns = sourceColumns.Text();
        load.whereClause = whereClause.Text();
        load.viewName = viewName.Text();
        load.viewWhere = viewWhere.Text();
        load.loadStatement = loadStatement.Text();
        load.sourceConnectionName = sourceConnectionName.Text();
        load.sourceDblinkId = sourceDblinkId.Text();
        load.scriptName = scriptName.Text();
        load.preAction = preAction.Text();
        load.preSql = preSql.Text();
        load.sourceUser = sourceUser.Text();
        load.sourcePassword = sourcePassword.Text();
        load.fromTable = fromTable.Text();
        load.viewTable = viewTable.Text();
        load.viewColumns = viewColumns.Text();
        load.connectKey = connectKey.Value();
        load.scriptKey = scriptKey.Value();
        load.sourceConnectionTypeLetter = connectionTypeLetter.Text();
        load.procedureKey = procedureKey.Value();
        load.transformInd = transformInd.Text();
        load.nonMandatoryInd = nonMandatoryInd.Text();
        load.missingColumnAction = missingColumnAction.Text();
        load.sourceDatabaseId = sourceDatabaseId.Text();
        load.sourceHostId = sourceHostId.Text();
        load.loadOptions = loadOptions.Text();
        load.sourceAttributes = sourceAttributes.Text();
        load.fileWait = fileWait.Value();
        load.waitAction = waitAction.Text();
        load.fileName = fileName.Text();
        load.filePath = filePath.Text();
        load.fileNameRename = fileNameRename.Text();
        load.filePathRename = filePathRename.Text();
        load.triggerName = triggerName.Text();
        load.triggerPath = triggerPath.Text();
        load.triggerNameRename = triggerNameRename.Text();
        load.triggerPathRename = triggerPathRename.Text();
        load.triggerDelimiter = triggerDelimiter.Text();
        load.triggerPrefix = triggerPrefix.Text();
        load.fileDelimiter = fileDelimiter.Text();
        load.headerLine = headerLine.Text();
        load.fileParsed = fileParsed.Text();
        load.procedureName = procedureName.Text();
        load.scriptConnectKey = scriptConnectKey.Value();
        load.scriptType = Quorvelant::MakeScriptTypeFromMetadata(scriptTypeCode.Text(), scriptLanguageKey.Value(),
                                                                 scriptLanguageKey.IsNull(), scriptLanguageName.Text());
    }
};

// The host after "TPTHadoopHost~=": its length, ";" and that many characters; without a ";" after the
// key, the source host stays.
CString ParallelTransporterHost(const CString& attributes, const CString& sourceHost)
{
    const CString key = "TPTHadoopHost~=";
    const int position = attributes.Find(key);
    if (position < 0)
        return sourceHost;
    const int lengthStart = position + key.GetLength();
    const int separator = attributes.Find(';', lengthStart);
    if (separator < 0)
        return sourceHost;
    const int length = ParseLeadingInt(attributes.Mid(lengthStart, separator - lengthStart));
    return length > 0 ? attributes.Mid(separator + 1, length) : CString();
}

// Action numbers above this are refused: the list is sized by the highest number.
constexpr int MaxLoadActionNumber = 9999;
} // namespace

// The caller sets objKey and targetDatabaseType beforehand. The method fails on a failed query, on
// no row or on a cut text. With several rows the last one wins, and only its cut check counts.
bool CZmxMetaCom::GetLoadInfo(structZmxLoadInfo& load)
{
    auto row = std::make_unique<LoadRow>();
    int rows = 0;
    CString cutField;
    const auto onRow = [&] {
        row->CopyTo(load);
        // Checks the row just copied and labels the message with the caller's object key.
        cutField = row->CutField(load.objKey);
        ++rows;
    };
    if (!RunQuery(
            BuildLoadInfoQuery(load.objKey), [&](SQLHSTMT statement) { row->Bind(statement); }, onRow,
            "Attempt to find load table has failed!\n", "Attempt to read load table has failed!\n"))
        return false;
    if (rows == 0)
    {
        errorText = "The specified Load table could not be found";
        return false;
    }
    if (!cutField.IsEmpty())
    {
        errorText = cutField;
        return false;
    }

    // A key of 0 means no source connection. On failure, the saved error text and statement are
    // put back so the lookup leaves no trace.
    if (load.connectKey != 0)
    {
        structZmxConnection source;
        source.connectKey = load.connectKey;
        // A source connection that cannot be read leaves the login as the row gave it.
        const CString savedError = errorText;
        const CString savedStatement = lastStatement;
        if (GetConnectionInfo(source, true))
        {
            load.sourceUser = source.logins.plainExtractUser;
            load.sourcePassword = source.logins.plainExtractPassword;
        }
        else
        {
            errorText = savedError;
            lastStatement = savedStatement;
        }
    }

    // A missing letter falls back to the code of ConnectionTypeD before it is parsed into the
    // numeric type.
    if (load.sourceConnectionTypeLetter.IsEmpty())
        load.sourceConnectionTypeLetter = GetConnectionTypeCode(Quorvelant::ConnectionTypeD);
    load.sourceConnectionType = ParseConnectionTypeCode(load.sourceConnectionTypeLetter);
    // A positive script key counts as having a script.
    load.loadMethod = GetLoadMethod(load.loadType, load.sourceConnectionTypeLetter, load.scriptKey > 0);

    // These fastLoad defaults are set before ParseLoadOptions reads the record.
    switch (load.targetDatabaseType)
    {
    case Quorvelant::DatabaseSqlServer: load.ssisOptions.fastLoad = 1; break;
    case Quorvelant::DatabaseCustom: load.ssisOptions.fastLoad = 0; break;
    default: break;
    }
    ParseLoadOptions(load);

    // noTransform is the inverse of its indicator: "Y" gives 0 and anything else gives 1.
    load.waitForFile = load.fileWait > 0 ? 1 : 0;
    load.nonMandatory = EqualsSingleCharacter(load.nonMandatoryInd, 'Y') ? 1 : 0;
    load.hasHeaderLine = EqualsSingleCharacter(load.headerLine, 'Y') ? 1 : 0;
    load.noTransform = EqualsSingleCharacter(load.transformInd, 'Y') ? 0 : 1;

    // Any minimum below 1, such as 0 or -3, becomes 1. The maximum is kept as parsed, and
    // hasMaxSessions marks whether it is at least 1.
    load.minSessionCount = ParseLeadingInt(load.minSessions);
    if (load.minSessionCount < 1)
        load.minSessionCount = 1;
    load.maxSessionCount = ParseLeadingInt(load.maxSessions);
    load.hasMaxSessions = load.maxSessionCount >= 1 ? 1 : 0;

    structZmxSsisOptions& ssis = load.ssisOptions;
    ssis.commitSize = ParseLeadingInt(ssis.commitSizeText);
    ssis.batchSize = ParseLeadingInt(ssis.batchSizeText);
    ssis.hasBatchSize = ssis.batchSize >= 1 ? 1 : 0;
    // A case of 4 is replaced by the target database's default.
    if (ssis.targetCase == 4)
        ssis.targetCase = DefaultTargetCase(load.targetDatabaseType);

    if (!load.loadStatement.IsEmpty())
        load.loadStatement.Replace("\n", "\r\n");
    load.sourceHost = ParallelTransporterHost(load.sourceAttributes, load.sourceHostId);
    load.hasSqoopSplitBy = load.sqoopSplitBy.IsEmpty() ? 0 : 1;
    return true;
}

// Rows with a number of 0 or less, or with empty text, are skipped, and emplace keeps the first
// program read for a number. When no program remains, the method returns true with actions left as
// the caller passed them.
bool CZmxMetaCom::GetLoadActions(int objectKey, std::vector<CString>& actions)
{
    MetaTextColumn program(8192);
    MetaIntColumn number;
    std::map<int, CString> programs;
    const auto bind = [&](SQLHSTMT statement) {
        program.Bind(statement, 1);
        number.Bind(statement, 2);
    };
    const auto onRow = [&] {
        const CString text = program.Text();
        const int actionNumber = number.Value();
        if (actionNumber > 0 && !text.IsEmpty())
            programs.emplace(actionNumber, text);
        return true;
    };
    // A failing statement reports nothing but the result. A failed fetch ends the read as a failure: a
    // partial list could skip actions silently.
    if (!ReadRows(BuildLoadActionsQuery(objectKey), bind, onRow, {},
                  {"Attempt to read load actions has failed!\n", true, false}))
        return false;

    if (programs.empty())
        return true;
    // The map is ordered, so its last key is the highest action number.
    const int highest = programs.rbegin()->first;
    if (highest > MaxLoadActionNumber)
    {
        errorText.Format("Load action number %d of object %d is above the highest allowed action number %d.", highest,
                         objectKey, MaxLoadActionNumber);
        return false;
    }
    // Example: numbers 1 and 3 give three entries, program 1, an empty string and program 3,
    // replacing whatever actions held before.
    actions.assign(static_cast<size_t>(highest), CString());
    for (const auto& [actionNumber, text] : programs)
        actions[static_cast<size_t>(actionNumber - 1)] = text;
    return true;
}

/*
 * Reads script records from the metadata repository, each through RunQuery with a lambda that
 * binds result columns by position and a lambda that copies every fetched row. GetScriptInfo fills
 * a script record from its key or name, and GetScriptText joins the stored lines with
 * EndOfLineMarker. GetScriptFileExtension maps the script's type code to an extension; for code
 * 'X' it chains GetScriptLanguageKey and then GetScriptLanguageFileExtension. Failures are
 * reported through the shared errorText, and GetJobName also sets lastReturnCode.
 */
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetaColumn.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/NameTables.h"
#include "metadata/ScriptQueries.h"
#include "metadata/records/structZmxScriptInfo.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"
#include "scripts/ScriptType.h"

namespace
{
// Width of the text buffer that receives each stored script line.
constexpr int ScriptLineLength = 4000;

// A stored line without its own line end: a final line feed, carriage return and line feed, or a bare
// carriage return.
CString WithoutLineEnd(CString line)
{
    int length = line.GetLength();
    // The line feed must go first so that a carriage return before it is seen next: "ab\r\n" has
    // length 4, drops to 3 and then to 2, giving "ab".
    if (length > 0 && line[length - 1] == '\n')
        --length;
    if (length > 0 && line[length - 1] == '\r')
        --length;
    return line.Left(length);
}
} // namespace

// The output fields are reset before any check, so a call that fails still leaves defaults: zero
// keys, empty texts and the repository's database type and terminator.
bool CZmxMetaCom::GetScriptInfo(structZmxScriptInfo& script)
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    script.templateKey = 0;
    script.connectKey = 0;
    script.targetKey = 0;
    script.databaseType = settings.databaseType;
    script.effectiveDatabaseType = settings.databaseType;
    script.database.Empty();
    script.schema.Empty();
    script.terminator = settings.terminator;
    script.scriptText.Empty();

    // Either a positive key or a non-empty name must be given; objKey and name are the inputs and
    // are overwritten from the row found.
    if (script.objKey < 1 && script.name.IsEmpty())
    {
        errorText = "No Script Key or Name Provided for call to Get Script Info";
        return false;
    }

    const CString sql = BuildScriptInfoQuery(script.objKey, script.name);
    MetaIntColumn key;
    MetaTextColumn name(64);
    MetaTextColumn lockIndicator(1);
    MetaTextColumn type(1);
    MetaIntColumn templateKey;
    MetaIntColumn connectKey;
    MetaIntColumn connectionDatabaseType;
    MetaIntColumn databaseType;
    MetaIntColumn targetKey;
    MetaTextColumn database(1024);
    MetaTextColumn schema(1024);
    MetaTextColumn targetAttributes(4000);
    MetaTextColumn purpose(512);
    MetaTextColumn author(64);
    MetaTextColumn status(192);
    MetaTextColumn created(19);
    MetaTextColumn updated(19);
    MetaTextColumn compiled(19);
    MetaTextColumn userName(64);
    MetaTextColumn state(63);
    MetaTextColumn documentation(4000);
    MetaIntColumn languageKey;
    MetaTextColumn languageName(64);
    // The positions 1 to 23 must follow the select order of BuildScriptInfoQuery.
    const auto bind = [&](SQLHSTMT statement) {
        key.Bind(statement, 1);
        name.Bind(statement, 2);
        lockIndicator.Bind(statement, 3);
        type.Bind(statement, 4);
        templateKey.Bind(statement, 5);
        connectKey.Bind(statement, 6);
        connectionDatabaseType.Bind(statement, 7);
        databaseType.Bind(statement, 8);
        targetKey.Bind(statement, 9);
        database.Bind(statement, 10);
        schema.Bind(statement, 11);
        targetAttributes.Bind(statement, 12);
        purpose.Bind(statement, 13);
        author.Bind(statement, 14);
        status.Bind(statement, 15);
        created.Bind(statement, 16);
        updated.Bind(statement, 17);
        compiled.Bind(statement, 18);
        userName.Bind(statement, 19);
        state.Bind(statement, 20);
        documentation.Bind(statement, 21);
        languageKey.Bind(statement, 22);
        languageName.Bind(statement, 23);
    };
    int rows = 0;
    // Every row overwrites the whole record, so if several rows match, the last one fetched wins;
    // rows counts them so that none can be told from a failure.
    const auto onRow = [&] {
        ++rows;
        // A stored DatabaseLocal stands for the repository's own type, which replaces it here.
        const auto typeOrRepository = [&](const MetaIntColumn& column) {
            return column.Value() != Quorvelant::DatabaseLocal ? column.Value() : settings.databaseType;
        };
        script.objKey = key.Value();
        script.name = name.Text();
        script.lockInd = lockIndicator.Text();
        script.templateKey = templateKey.Value();
        script.connectKey = connectKey.Value();
        // effectiveDatabaseType comes from the connection's type and databaseType from the
        // script's own, so both can differ.
        script.effectiveDatabaseType = typeOrRepository(connectionDatabaseType);
        script.databaseType = typeOrRepository(databaseType);
        script.targetKey = targetKey.Value();
        script.database = database.Text();
        script.schema = schema.Text();
        script.purpose = purpose.Text();
        script.author = author.Text();
        script.status = status.Text();
        script.created = created.Text();
        script.updated = updated.Text();
        script.compiled = compiled.Text();
        script.userName = userName.Text();
        script.changeState = state.Text();
        script.doc3 = documentation.Text();
        script.scriptType = Quorvelant::MakeScriptTypeFromMetadata(type.Text(), languageKey.Value(),
                                                                   languageKey.IsNull(), languageName.Text());
    };
    if (!RunQuery(sql, bind, onRow, "Attempt to find Procedure info has failed!\n",
                  "Attempt to read Script info has failed!\n"))
        return false;
    // A query that runs but returns no row is still a failure for the caller.
    if (rows == 0)
    {
        errorText = "The specified script could not be found.";
        return false;
    }
    // Without a target, the schema comes from the default for the connection's effective database
    // type.
    if (script.targetKey < 1)
        GetDefaultSchema(script.schema, script.effectiveDatabaseType, -1);
    return true;
}

// Each row is one stored line; its own line end is replaced by EndOfLineMarker, so rows "a\r\n"
// and "b" give "a", marker, "b", marker.
CString CZmxMetaCom::GetScriptText(int scriptKey)
{
    CString text;
    MetaTextColumn line(ScriptLineLength);
    const auto onRow = [&] {
        text += WithoutLineEnd(line.Text());
        text += EndOfLineMarker;
    };
    // Part of a script must never run as if it were the whole: a failed read gives no text at all.
    if (!RunQuery(
            BuildScriptTextQuery(scriptKey), [&](SQLHSTMT statement) { line.Bind(statement, 1); }, onRow,
            "Attempt to find Script code has failed!\n", "Attempt to read Script has failed!\n"))
        return CString();
    return text;
}

// The name is read from the first text column, 64 characters wide; a failed query returns an empty
// name with the error already recorded by ReadFirstText.
CString CZmxMetaCom::GetJobName(int32_t jobKey)
{
    const char* const readFailure = "Attempt to read job name has failed!\n";
    CString name;
    bool found = false;
    if (!ReadFirstText(BuildJobNameQuery(jobKey), 64, name, found, {"Attempt to find job name has failed!\n"},
                       {readFailure}))
        return CString();
    // The empty name is still returned, and the caller can tell this case by lastReturnCode.
    if (!found)
    {
        // No row is a failure too: the caller asked for a job that runs.
        lastReturnCode = SQL_NO_DATA;
        errorText = readFailure;
    }
    return name;
}

// The extension is appended to what the caller passed, except for 'X', whose language lookup
// replaces it. A null type empties it and yields false; any non-null type yields true, even an
// unknown code or a failed language lookup, both of which leave the extension unchanged.
bool CZmxMetaCom::GetScriptFileExtension(int scriptKey, CString& extension)
{
    if (scriptKey < 1)
        return false;
    MetaTextColumn type(9);
    bool result = false;
    const auto onRow = [&] {
        if (type.IsNull())
        {
            extension.Empty();
            return;
        }
        result = true;
        const CString code = type.Text();
        // An empty code becomes '\0' and falls to the default, so no character past the end is
        // read.
        switch (code.IsEmpty() ? '\0' : code[0])
        {
        case 'B': extension += "txt"; break;
        case 'O': extension += "xml"; break;
        case 'P': extension += "ps1"; break;
        case 'U': extension += "sh"; break;
        case 'W': extension += "bat"; break;
        case 'X':
        {
            int languageKey = 0;
            if (GetScriptLanguageKey(scriptKey, &languageKey))
                GetScriptLanguageFileExtension(languageKey, extension);
            break;
        }
        default: break;
        }
    };
    // A failing fetch ends the read with the result reached so far.
    RunQuery(
        BuildScriptHeaderQuery(scriptKey), [&](SQLHSTMT statement) { type.Bind(statement, 4); }, onRow,
        "Attempt to query script header record has failed!\n", "Attempt to read Script type has failed!\n");
    return result;
}

// The key is bound from column 25 of the header query; if no row comes back, the result is
// RunQuery's and *languageKey is left as it was.
bool CZmxMetaCom::GetScriptLanguageKey(int scriptKey, int* languageKey)
{
    if (scriptKey < 1)
        return false;
    MetaIntColumn key;
    return RunQuery(
        BuildScriptLanguageKeyQuery(scriptKey), [&](SQLHSTMT statement) { key.Bind(statement, 25); },
        [&] { *languageKey = key.Value(); }, "Attempt to query script header record has failed!\n",
        "Attempt to read Script header table has failed!\n");
}

// The extension is column 4 of the language row; it replaces the caller's text rather than adding
// to it.
bool CZmxMetaCom::GetScriptLanguageFileExtension(int languageKey, CString& extension)
{
    if (languageKey < 1)
        return false;
    MetaTextColumn fileExtension(9);
    return RunQuery(
        BuildScriptLanguageQuery(languageKey), [&](SQLHSTMT statement) { fileExtension.Bind(statement, 4); },
        [&] { extension = fileExtension.Text(); }, "Attempt to query the qv_script_language has failed!\n",
        "Attempt to read Script header table has failed!\n");
}

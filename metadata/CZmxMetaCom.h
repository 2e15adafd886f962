#pragma once

#include "metadata/ISpineDiagramDataAccess.h"
#include "metadata/records/RunResult.h"
#include "platform/CString.h"

#include <sql.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

struct structZmxConnection;
struct structZmxExportInfo;
struct structZmxLoadInfo;
struct structZmxObject;
struct structZmxScriptInfo;
struct structZmxStorageProperties;
struct structZmxTableAttributes;
struct structZmxTarget;

namespace Quorvelant
{
class ScriptValueCheck;
}

namespace Quorvelant::TargetAccess
{
class ITargetConnectionCache;
}

class CZmxMetaComBase
{
};

// How CZmxMetaCom::GetObject finds its object.
struct ObjectLookup
{
    // 0: by key, or by name when the key is not positive; 1: the key is a source-mapping key.
    int kind = 0;
    // Set by callers that expect a missing object; results and texts are the same either way.
    bool quiet = false;
    // Stop after the object row: no header-table details, artificial key or derived names.
    bool basicOnly = false;
    // Read the database through the resolving expression (the repository's own database where the
    // target names none) instead of the target's database column.
    bool resolveDatabase = false;
};

enum ObjectLookupResult
{
    Found = 0,
    NotFound = 1,
    Failed = 2,
};

// The options of a target's attribute text (dt_tgt_attributes).
struct ZmxTargetOptions
{
    CString attributes;
    int32_t color = 0;
    CString owner;
    CString encapsulation;
    CString tempDatabase;
};

// The load engine's own reader of the metadata repository: hand-written narrow SQL in the repository's
// dialect over the ODBC front functions, on an environment of its own and a pool of six
// connection/statement slots. Readers never throw for repository errors: they return false, an empty
// result or Failed, with the reason in errorText and the last statement in lastStatement.
class CZmxMetaCom : public CZmxMetaComBase, public Quorvelant::ISpineDiagramDataAccess
{
public:
    static constexpr int SlotCount = 6;

    CZmxMetaCom();
    ~CZmxMetaCom() override;
    CZmxMetaCom(const CZmxMetaCom&) = delete;
    CZmxMetaCom& operator=(const CZmxMetaCom&) = delete;

    // Statement slots and result checks, also used by the script side for statements of its own.
    // Takes the first free slot, connecting it on first use or when its connection is found dead. The
    // statement comes without open cursor, bound columns or bound parameters.
    bool GetMetaStatement(int& slot, SQLHENV& environmentOut, SQLHDBC& connectionOut, SQLHSTMT& statementOut);
    // Closes the slot's cursor, unbinds and resets its parameters and frees the slot; true when all three
    // resets succeeded.
    bool ReleaseMetaStatement(int slot);
    // Records a call's result; true when it is a failure (the slot is then released and errorText set).
    bool CheckMetaResult(int slot, SQLRETURN returnCode, CString statementText, CString failureText,
                         bool appendDiagnostic, bool ignoreNativeError100);
    // True when the text is exactly that one character.
    bool EqualsSingleCharacter(const CString& text, char ch) const;

    // Object: the look-up, and the schema and database an object lives in.
    // Fills the record from the object, its target and connection, its header table and its artificial
    // key, and derives its qualified names.
    ObjectLookupResult GetObject(structZmxObject& object, const ObjectLookup& lookup);
    // By name when the key is 0 or less; as a source mapping when the record's type is already 69.
    ObjectLookupResult FindObject(structZmxObject& object, bool quiet, bool basicOnly);
    // The schema an object falls back to without one of its own; false when the database type has no
    // rule or the target cannot be asked.
    bool GetDefaultSchema(CString& schema, int databaseType, int connectKey);
    // The object's schema (its database on Teradata and Hive), else the default schema.
    CString GetObjectSchema(const structZmxObject& object);
    // The database of a connection as its target database reports it.
    bool GetConnectionDatabase(int connectKey, CString& database);

    // Connection: connection and target rows with their option texts.
    // One connection by key, by name (upper-cased in the record) or, with neither, the repository's
    // data-warehouse connection, with the keys of its targets and its parsed texts.
    bool GetConnectionInfo(structZmxConnection& connection, bool quiet);
    // One target and its whole connection; a key of 0 or less reads the data-warehouse connection.
    bool GetTargetInfo(structZmxTarget& target);
    void ParseConnectionCredentials(structZmxConnection& connection);
    void ParseConnectString(structZmxConnection& connection);
    void ParseConnectionAttributes(structZmxConnection& connection);
    void ParseTargetOptions(ZmxTargetOptions& options);

    // Load: the load table's definition and its post-load actions.
    // The definition (object key and target database type set by the caller) with its source
    // connection's effective extract login and the settings of its load options.
    bool GetLoadInfo(structZmxLoadInfo& load);
    // Element i holds the program of action number i + 1. The list is replaced only when actions exist.
    bool GetLoadActions(int objectKey, std::vector<CString>& actions);

    // Columns: an object's columns and the join relationships it takes part in.
    // Every column of the list's object with its source and transformation; false, with the list left
    // invalid, for bad arguments, a failed read or more columns than the list holds. The flag is unused.
    bool GetColumnInfo(const structZmxObject& object, structZmxColumnList* list, bool unused) override;
    // The join relationships in which the object is parent or child, by relationship key.
    bool GetRelationships(int objectKey, std::vector<structZmxRelationship>& relationships) override;
    // The "CSET=" value of a column's attribute text, empty when there is none.
    static CString GetCharacterSetOption(const CString& attributes);

    // Export: the export row and the objects its columns read from.
    // By key, or by name (upper-cased in the record) when a name is given; true when exactly one row was
    // read. A failing fetch ends the read with false.
    bool GetZmxExportInfo(structZmxExportInfo& exportInfo);
    // The non-empty source tables of the export's columns; false when the statement or a fetch fails.
    bool GetExportSourceTables(int exportKey, std::set<CString>& tables, bool clear);
    bool GetExportConnectKey(int exportKey, int& connectKey);
    // The database type of the one object the export reads from, or -1 when there is not exactly one.
    int GetExportSourceDatabaseType(int exportKey);
    // The connection and target of the one object the export reads from (0 for none); a filter of -1
    // takes any database type.
    bool GetExportSourceConnection(int exportKey, int& connectKey, int& targetKey, int databaseTypeFilter);

    // Script: script headers, texts, languages and job names.
    // The header by key, or by exact name when the key is below 1.
    bool GetScriptInfo(structZmxScriptInfo& script);
    // The script's lines, each followed by "{QV_EOL}". Empty, with errorText set, when the read fails:
    // a part of a script is never returned.
    CString GetScriptText(int scriptKey);
    CString GetJobName(int32_t jobKey);
    // Appends the file extension of the script's language; false without a script type.
    bool GetScriptFileExtension(int scriptKey, CString& extension);
    bool GetScriptLanguageKey(int scriptKey, int* languageKey);
    bool GetScriptLanguageFileExtension(int languageKey, CString& extension);

    // Storage: storage settings and table attributes of tables and views.
    // False for object types without storage or a failed read.
    bool GetStorageProperties(structZmxStorageProperties& properties, bool databaseSpecific);
    // The table's 'T' attribute row into the record; left as it was when there is none.
    void ReadTableStorageAttributes(int objectKey, structZmxTableAttributes& attributes);
    // The five texts of the table's 'T' attribute row joined; false only when the statement fails.
    bool GetTableAttribute(int objectKey, CString& text, int* found);
    // The options of the record's attribute text.
    static void ParseStorageAttributes(structZmxStorageProperties& properties);

    // Substitutions: extended-property, parameter, login and object tokens, shell escaping.
    CString GetExtendedPropertyValue(CString variableName, CString objectName, int* found);
    // Replaces "$ZMX_EXP_" + name + "$" by the object's extended-property values; unknown ones stay. With a
    // check, each value put in is checked as a token's value of a script line (the first refusal is kept).
    CString ExpandExtendedPropertyTokens(CString text, CString objectName,
                                         Quorvelant::ScriptValueCheck* check = nullptr);
    // A dss_parameter value, its name matched without regard to case and surrounding blanks.
    CString GetParameterValue(CString name, int* found);
    // The parameters whose trimmed, upper-cased name is LIKE the pattern, by name.
    std::map<CString, CString> GetParametersLike(CString pattern);
    // Replaces "$P" + name + "$" by parameter values in one pass; unknown ones stay. With a check, as above.
    CString ExpandParameters(CString text, Quorvelant::ScriptValueCheck* check = nullptr);
    // False, with the text unchanged, when the expanded text would be longer than limit. With a check, as above.
    bool ExpandParametersWithLimit(CString& text, int limit, Quorvelant::ScriptValueCheck* check = nullptr);
    // Backslashes before the characters a Unix shell would act on.
    static CString EscapeShellCharacters(CString text, bool escape);
    // Expands the parameters, then "$USER$", "$PASSWORD$" and "$HOST$", within 4,000 characters. With a check,
    // each value put in but the password's is shown to it as a token's value.
    bool SubstituteLoginTokens(int connectKey, CString host, CString user, CString password, CString& text,
                               Quorvelant::ScriptValueCheck* check = nullptr);
    // The repository's names of object types 0 to 33.
    bool LoadObjectTypeNames();
    // Extended properties, then parameters, then the object's name tokens. With a check, for a text that
    // becomes lines of a script: every value put in is checked as a token's value.
    void StringSubstitutions(const structZmxObject& object, CString& text, bool tableAndIndexOnly,
                             Quorvelant::ScriptValueCheck* check = nullptr);
    // StringSubstitutions for a script's text, whose lines end at the "{QV_EOL}" marker: every value checked,
    // and values that put a marker together are refused, naming the line and its tokens.
    void ScriptSubstitutions(const structZmxObject& object, CString& text, Quorvelant::ScriptValueCheck& check);

    // The run's target-connection cache; not owned, set by the engine right after construction.
    Quorvelant::TargetAccess::ITargetConnectionCache* targetOperations = nullptr;
    // The job context that the target-connection cache reports with an error-log entry.
    Quorvelant::TargetAccess::RunResult runResult;

    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connections[SlotCount] = {};
    SQLHSTMT statements[SlotCount] = {};
    uint8_t busy[SlotCount] = {};

    int16_t lastReturnCode = 0;
    char sqlState[256] = {};
    char diagnosticText[512] = {};
    int16_t diagnosticLength = 0;
    int32_t nativeError = 0;
    int16_t diagnosticResult = 0;

    // Reason of the last failure, empty after any successful check.
    CString errorText;
    // The last statement text (or connect step) that was checked.
    CString lastStatement;

private:
    // The recording part of the check: keeps the statement and result and reads the diagnostic of a
    // failure; true when the code is a failure.
    bool RecordResult(int slot, SQLRETURN returnCode, const CString& statementText);
    void DropSlotHandles(int slot);
    void SetSessionIdentifier(SQLHSTMT statement);

    // How the query frame checks the execution or a fetch: by the check rule with this failure text, or,
    // without a text, quietly (a failure only ends the read; errorText and lastStatement stay).
    struct MetaCheck
    {
        const char* failureText = nullptr;
        bool appendDiagnostic = false;
        bool ignoreNativeError100 = false;
    };
    // The query frame on a slot of its own: binds, executes, calls onRow for each fetched row until it
    // returns false or the rows end, and gives the slot back. False when no slot could be had or the
    // execution or a fetch failed.
    bool ReadRows(const CString& sql, const std::function<void(SQLHSTMT)>& bind, const std::function<bool()>& onRow,
                  const MetaCheck& execution, const MetaCheck& fetch);
    // Every row, both checks with their failure texts.
    bool RunQuery(const CString& sql, const std::function<void(SQLHSTMT)>& bind, const std::function<void()>& onRow,
                  const char* findFailure, const char* readFailure, bool appendDiagnostic = false,
                  bool ignoreNativeError100 = false);
    // The first column of the first row as text of at most length bytes; found says whether a row came.
    // False when no slot could be had or the execution or the fetch failed.
    bool ReadFirstText(const CString& sql, int length, CString& value, bool& found, const MetaCheck& execution,
                       const MetaCheck& fetch);
    // True when the call's result ends the read as a failure; the slot is then free.
    bool FailsCheck(int slot, SQLRETURN returnCode, const CString& sql, const MetaCheck& check);

    // Steps of the object and connection readers.
    ObjectLookupResult ReadObject(structZmxObject& object, const ObjectLookup& lookup);
    bool ReadObjectDetails(structZmxObject& object);
    bool ReadArtificialKey(structZmxObject& object);
    void ReadTeradataDefaultDatabase(structZmxObject& object);
    bool ReadConnectionTargets(structZmxConnection& connection);
};

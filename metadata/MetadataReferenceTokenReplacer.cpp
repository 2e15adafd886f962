/*
 * Expands object-name tokens in a repository text for one object. Fixed tokens such as $TABLE$ are
 * swapped for the object's own fields. Bracket tokens such as [SCHEMA.name] look up the named
 * object through MetadataAccess and insert one of its fields. ExpandObjectTokens runs everything
 * in a fixed order: Replace handles each fixed token and reports it to the optional
 * ScriptValueCheck, and ExpandNamedTokens scans for one marker with NamedObjectValue picking the
 * field. The check pointer is the only state between calls.
 */
#include "metadata/MetadataReferenceTokenReplacer.h"

#include "metadata/MetadataConnectionSettings.h"
#include "metadata/records/structZmxObject.h"
#include "metadata/records/structZmxStorageProperties.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"
#include "scripts/ScriptValueCheck.h"

#include <cstring>
#include <map>

namespace Quorvelant
{
namespace
{
// Views are named with their schema; on Teradata nothing is, on a custom database only dimension views.
bool NamesObjectBySchema(int databaseType, int objectType)
{
    switch (databaseType)
    {
    case DatabaseTeradata: return false;
    case DatabaseCustom: return objectType == ObjectDimensionView;
    default:
        switch (objectType)
        {
        case ObjectDimensionView:
        case ObjectView: return true;
        default: return false;
        }
    }
}
} // namespace

// Keeps a reference, so the access object must outlive the replacer.
MetadataReferenceTokenReplacer::MetadataReferenceTokenReplacer(MetadataAccess& access) : access(access) {}

void MetadataReferenceTokenReplacer::ExpandObjectTokens(const structZmxObject& object, CString& text,
                                                        bool tableAndIndexOnly, ScriptValueCheck* valueCheck)
{
    // Set on every call, so a check from an earlier call is not kept; nullptr turns checking off.
    check = valueCheck;
    // A source mapping stands for the table it maps.
    const CString table = object.parentName.IsEmpty() ? object.name : object.parentName;
    Replace(text, "$TABLE$", table);
    Replace(text, "$INDEX$", table);
    if (tableAndIndexOnly)
        return;

    Replace(text, "$DATABASE$", object.database);
    const CString schema = access.GetObjectSchema(object);

    const int databaseType = object.effectiveDatabaseType;
    // Storage tokens follow the effective database type: SQL Server fills $FILEGROUP$, DB2 fills
    // $TABLESPACE$ and $INDEXSPACE$, and Teradata fills none, so its storage tokens stay as
    // written.
    switch (databaseType)
    {
    case DatabaseSqlServer: Replace(text, "$FILEGROUP$", object.tablespace); break;
    case DatabaseDb2:
    {
        Replace(text, "$TABLESPACE$", object.tablespace);
        structZmxStorageProperties storage;
        // The index space is read for the parent only when both its key and type are above 0,
        // otherwise for the object itself. If the read fails, $INDEXSPACE$ stays.
        const bool ofParent = object.parentObjKey > 0 && object.parentObjType > 0;
        storage.objKey = ofParent ? object.parentObjKey : object.objKey;
        storage.objType = ofParent ? object.parentObjType : object.objType;
        storage.databaseType = databaseType;
        if (access.GetIndexStorage(storage, true))
            Replace(text, "$INDEXSPACE$", storage.indexSpace);
        break;
    }
    case DatabaseTeradata: break;
    default: Replace(text, "$TABLESPACE$", object.tablespace); break;
    }

    Replace(text, "$SCHEMA$", schema);

    Replace(text, "$OBJECT$",
            NamesObjectBySchema(databaseType, object.objType) ? object.schemaQualifiedName : object.qualifiedName);

    Replace(text, "$OWNER$", object.owner);
    // Replaced before any bracket marker runs, so the bare "[" marker used on Teradata never reads
    // METABASE as an object name.
    Replace(text, "[METABASE]", MetabaseName());

    // The owner markers run before the bare "[" marker. Otherwise that marker would read
    // TABLEOWNER as an object name, since a name ends at the first ']'.
    ExpandNamedTokens(object, text, "[TABLEOWNER].[", NamedValue::FullName);
    ExpandNamedTokens(object, text, "[FUNCTIONOWNER].[", NamedValue::FullName);
    ExpandNamedTokens(object, text, "[PROCEDUREOWNER].[", NamedValue::ProcedureOwner);
    if (databaseType == DatabaseTeradata)
        ExpandNamedTokens(object, text, "[", NamedValue::FullName);
    ExpandNamedTokens(object, text, "[SEQUENCE.", NamedValue::SequenceName);
    ExpandNamedTokens(object, text, "[SCHEMA.", NamedValue::Schema);
    ExpandNamedTokens(object, text, "[DATABASE.", NamedValue::Database);

    CString maxDisplayData;
    maxDisplayData.Format("%d", access.GetMaxDisplayData());
    Replace(text, "$MAXDISPLAYDATA$", maxDisplayData);
}

void MetadataReferenceTokenReplacer::Replace(CString& text, const char* token, const CString& value)
{
    // The check sees a token only when the text holds it, and sees it before it is replaced.
    if (check && text.Find(token) >= 0)
        check->TokenValue(token, value);
    text.Replace(token, value);
}

CString MetadataReferenceTokenReplacer::MetabaseName()
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    // Outside SQL Server the name is the repository database. On SQL Server it comes from the
    // schema prefix: "dbo." gives "dbo", with the warehouse database put in front when one is
    // found. "wh.dbo." gives "wh.dbo", and an empty prefix gives "dbo".
    if (settings.databaseType != DatabaseSqlServer)
        return settings.database;

    CString name = settings.schemaPrefix;
    if (!name.IsEmpty())
    {
        name.TrimRight('.');
        if (name.Find('.') < 0)
        {
            // A bare schema: the warehouse's database makes it database.schema.
            CString database;
            access.GetConnectionDatabase(0, database);
            if (!database.IsEmpty())
                name = database + "." + name;
        }
    }
    if (name.IsEmpty())
        name = "dbo";
    return name;
}

void MetadataReferenceTokenReplacer::ExpandNamedTokens(const structZmxObject& object, CString& text, const char* marker,
                                                       NamedValue value)
{
    const int markerLength = static_cast<int>(std::strlen(marker));
    // One look-up per name; an empty value stands for "leave the token".
    std::map<CString, CString> values;
    int position = 0;
    for (;;)
    {
        const int start = text.Find(marker, position);
        if (start < 0)
            break;
        const int nameStart = start + markerLength;
        const int close = text.Find(']', nameStart);
        if (close < 0)
            break;
        // Example: in "a [SCHEMA.t1] b" with the 8-character marker "[SCHEMA.", start is 2, the
        // name runs from 10 to the ']' at 12 and is "t1". With the value "sales" the text becomes
        // "a sales b" and the scan goes on from 7.
        const CString name = text.Mid(nameStart, close - nameStart);

        // The cache lives for one call and one marker. A name not found is cached as empty, so it
        // is looked up once however often it appears.
        auto known = values.find(name);
        if (known == values.end())
        {
            structZmxObject named;
            named.name = name;
            CString found;
            if (access.LookUpObject(named, true, false, true))
                found = NamedObjectValue(object, named, value);
            known = values.emplace(name, found).first;
        }

        if (known->second.IsEmpty())
        {
            // Moves one character past this marker so the scan goes on and the token stays as
            // written.
            position = start + 1;
            continue;
        }
        if (check)
            check->TokenValue(text.Mid(start, close + 1 - start), known->second);
        // Go on after the inserted value: a value is never expanded again, so a value that holds its
        // own token cannot make the text grow without end.
        text = text.Left(start) + known->second + text.Mid(close + 1);
        position = start + known->second.GetLength();
    }
}

CString MetadataReferenceTokenReplacer::NamedObjectValue(const structZmxObject& object, structZmxObject& named,
                                                         NamedValue value)
{
    // Only a procedure on SQL Server gets the database.schema.name owner form and "dbo" for an
    // empty schema.
    const bool sqlServerProcedure =
        object.objType == ObjectProcedure && object.effectiveDatabaseType == DatabaseSqlServer;
    switch (value)
    {
    case NamedValue::FullName: return named.qualifiedName;
    case NamedValue::ProcedureOwner:
        if (sqlServerProcedure)
            return named.database + "." + named.schema + "." + named.name;
        return named.loadName;
    case NamedValue::SequenceName: return named.qualifiedSequenceName;
    case NamedValue::Schema:
        if (sqlServerProcedure && named.schema.IsEmpty())
            return "dbo";
        return named.schema;
    case NamedValue::Database:
        if (named.database.IsEmpty())
        {
            CString database;
            // An object without a database of its own takes its connection's database. If that
            // read fails, the empty result leaves the token as written.
            if (access.GetConnectionDatabase(named.connectKey, database))
                return database;
            return CString();
        }
        return named.database;
    }
    return CString();
}
} // namespace Quorvelant

#pragma once

#include "platform/CString.h"

struct structZmxObject;
struct structZmxStorageProperties;

namespace Quorvelant
{
class ScriptValueCheck;

// Replaces the object-name tokens of a repository text ("$TABLE$", "$SCHEMA$", "[METABASE]",
// "[TABLEOWNER].[name]" and the like) by names of the object and of the objects the tokens name. It
// knows nothing of SQL: every repository question goes through MetadataAccess. Made for one
// substitution and thrown away.
class MetadataReferenceTokenReplacer
{
public:
    struct MetadataAccess
    {
        // The schema text of the object's "$SCHEMA$" token.
        virtual CString GetObjectSchema(const structZmxObject& object) = 0;
        // Fills the record, of which only the name is set, from the repository; true when found.
        virtual bool LookUpObject(structZmxObject& object, bool quiet, bool basicOnly, bool resolveDatabase) = 0;
        // Reads the storage of the object whose key, type and database type the record holds.
        virtual bool GetIndexStorage(structZmxStorageProperties& properties, bool option) = 0;
        virtual bool GetConnectionDatabase(int connectKey, CString& database) = 0;
        virtual int GetMaxDisplayData() = 0;

    protected:
        // Never deleted through the interface.
        ~MetadataAccess() = default;
    };

    explicit MetadataReferenceTokenReplacer(MetadataAccess& access);

    // Replaces the tokens of text in place. With tableAndIndexOnly only "$TABLE$" and "$INDEX$".
    // Tokens whose object is not found, or whose value is empty, stay as written. With a check, each value
    // put in is checked as a token's value of a script line.
    void ExpandObjectTokens(const structZmxObject& object, CString& text, bool tableAndIndexOnly,
                            ScriptValueCheck* check = nullptr);

private:
    enum class NamedValue
    {
        FullName,
        ProcedureOwner,
        SequenceName,
        Schema,
        Database,
    };

    void Replace(CString& text, const char* token, const CString& value);
    CString MetabaseName();
    void ExpandNamedTokens(const structZmxObject& object, CString& text, const char* marker, NamedValue value);
    CString NamedObjectValue(const structZmxObject& object, structZmxObject& named, NamedValue value);

    MetadataAccess& access;
    ScriptValueCheck* check = nullptr;
};
} // namespace Quorvelant

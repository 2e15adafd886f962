/*
 * Produces POSIX shell text. Values are single-quoted, either always or only when they hold
 * characters outside a plain set. Names are checked against shell variable syntax. An assignment
 * line is assembled from these. A conditional assignment nests "${VAR-default}" expansions: a
 * value the shell already holds wins over a host "DSS_" variable or ORACLE_SID, which wins over
 * the quoted value.
 */
#include "scripts/FormatUnixVariableValue.h"

#include <cstring>

namespace Quorvelant
{
CString QuoteForShell(const CString& value)
{
    CString quoted("'");
    for (int i = 0; i < value.GetLength(); ++i)
    {
        if (value[i] == '\'')
        {
            // Closes the quote, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
            quoted += "'\\''";
        }
        else
        {
            quoted += value[i];
        }
    }
    quoted += '\'';
    return quoted;
}

CString QuoteForShellWhereNeeded(const CString& value)
{
    if (value.IsEmpty())
    {
        // An empty value becomes '' so the shell still sees one empty word.
        return QuoteForShell(value);
    }
    for (int i = 0; i < value.GetLength(); ++i)
    {
        const char ch = value[i];
        const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')
                           || std::strchr("_./,:@%+=-", ch) != nullptr;
        if (!plain)
        {
            return QuoteForShell(value);
        }
    }
    return value;
}

bool IsShellVariableName(const CString& name)
{
    if (name.IsEmpty())
    {
        return false;
    }
    for (int i = 0; i < name.GetLength(); ++i)
    {
        const char ch = name[i];
        const bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_';
        const bool digit = ch >= '0' && ch <= '9';
        // A digit passes only after the first character: "A1" is a name, "1A" is not.
        if (!letter && !(digit && i > 0))
        {
            return false;
        }
    }
    return true;
}

CString FormatUnixVariableValue(const CString& name, const CString& value, bool unconditional, bool repositoryIsDb2,
                                bool repositoryIsTeradata, bool repositoryIsOracle)
{
    const CString quoted = QuoteForShell(value);
    if (unconditional)
    {
        return name + "=" + quoted + "\n";
    }
    // "X" + the host's value followed by "." when it is set and not empty, empty when set but empty.
    const auto schemaOf = [&quoted](const char* hostName) {
        const CString variable(hostName);
        return "$(test \"${" + variable + "+X}\" && echo \"${" + variable + ":+${" + variable + "}.}\" || echo "
               + quoted + ")";
    };
    CString inner = quoted;
    if (name == "META_USER")
    {
        inner = "${DSS_USER-" + quoted + "}";
    }
    else if (name == "META_PWD")
    {
        inner = "${DSS_PWD-" + quoted + "}";
    }
    else if (name == "META_SCHEMA")
    {
        if (repositoryIsDb2)
        {
            inner = schemaOf("DSS_SCHEMA");
        }
        else if (repositoryIsTeradata)
        {
            inner = schemaOf("DSS_METABASE");
        }
        else if (repositoryIsOracle)
        {
            inner = schemaOf("DSS_USER");
        }
    }
    else if (name == "META_DB")
    {
        if (repositoryIsDb2)
        {
            inner = "${DSS_DATABASE-" + quoted + "}";
        }
        else if (repositoryIsTeradata)
        {
            inner = "${DSS_METABASE-" + quoted + "}";
        }
    }
    else if (name == "META_DBID")
    {
        if (repositoryIsTeradata)
        {
            inner = "${DSS_TDPID-" + quoted + "}";
        }
        else if (repositoryIsOracle)
        {
            inner = "${ORACLE_SID-" + quoted + "}";
        }
    }
    // META_DB 'x' with DB2 gives META_DB=${META_DB-${DSS_DATABASE-'x'}}. The "-" form, unlike
    // ":-", keeps a value that is set but empty.
    return name + "=${" + name + "-" + inner + "}\n";
}
} // namespace Quorvelant

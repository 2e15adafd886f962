/*
 * Builds the ordered list of environment variables that a generated script receives, in one of two
 * spellings chosen per call by unixForm. Every group method goes through AddNamed, which adds
 * "ZMX_" in the Windows form and makes every entry unconditional there. The Unix form lets some
 * entries keep a value the host already set. Calls only append, so the order of the group calls is
 * the order in which the script sets the variables.
 */
#include "scripts/ScriptEnvironment.h"

namespace Quorvelant
{
namespace
{
// A metabase "dbo." is the schema "dbo" to a Unix script.
CString WithoutTrailingDot(const CString& text)
{
    // Only one trailing dot is removed: "dbo.." becomes "dbo.", and an empty text comes back as it
    // is.
    if (!text.IsEmpty() && text[text.GetLength() - 1] == '.')
    {
        return text.Left(text.GetLength() - 1);
    }
    return text;
}
} // namespace

void ScriptEnvironment::Add(const EnvironmentVariable& variable)
{
    variables.push_back(variable);
}

void ScriptEnvironment::AddNamed(bool unixForm, const char* name, const CString& value, bool secret, bool unconditional)
{
    EnvironmentVariable variable;
    // In the Windows form "SERVER" becomes "ZMX_SERVER"; the Unix form uses the name unchanged.
    variable.name = unixForm ? CString(name) : CString("ZMX_") + name;
    variable.value = value;
    variable.secret = secret;
    // The Windows form sets every variable.
    variable.unconditional = unixForm ? unconditional : true;
    Add(variable);
}

void ScriptEnvironment::AddDatabaseVariables(bool unixForm, const CString& server, const CString& tdpid,
                                             const CString& database, const CString& metabase, const CString& user,
                                             const CString& password)
{
    if (!unixForm)
    {
        // Windows form: the server is passed, tdpid is unused, and only user and password are
        // marked secret.
        AddNamed(false, "SERVER", server, false, true);
        AddNamed(false, "DATABASE", database, false, true);
        AddNamed(false, "METABASE", metabase, false, true);
        AddNamed(false, "USER", user, true, true);
        AddNamed(false, "PWD", password, true, true);
        return;
    }
    // Unix form: tdpid takes the server's place, and the metabase without its trailing dot fills
    // both DSS_SCHEMA and DSS_METABASE; none of these entries is unconditional.
    const CString schema = WithoutTrailingDot(metabase);
    AddNamed(true, "DSS_TDPID", tdpid, false, false);
    AddNamed(true, "DSS_DATABASE", database, false, false);
    AddNamed(true, "DSS_SCHEMA", schema, false, false);
    AddNamed(true, "DSS_METABASE", schema, false, false);
    AddNamed(true, "DSS_USER", user, true, false);
    AddNamed(true, "DSS_PWD", password, true, false);
}

void ScriptEnvironment::AddEmptyLoadVariables(bool unixForm, const CString& user, const CString& password)
{
    // Each name gets an empty, unconditional value in both forms, so the script clears whatever
    // value the name already has.
    for (const char* name : {"LOAD_FULLNAME", "LOAD_TABLE", "LOAD_SCHEMA", "LOAD_DB", "TEMP_DB", "TGT_DSN",
                             "TGT_SERVER", "TGT_DBPORT", "TGT_DBID"})
    {
        AddNamed(unixForm, name, CString(), false, true);
    }
    AddNamed(unixForm, "TGT_USER", user, true, true);
    AddNamed(unixForm, "TGT_PWD", password, true, true);
    // Only the user, the password and the architecture "32" carry values; the user and password
    // entries are secret.
    AddNamed(unixForm, "TGT_DSN_ARCH", "32", false, true);
}

void ScriptEnvironment::AddEmptyExportVariables(bool unixForm, const CString& user, const CString& password)
{
    // The export side of AddEmptyLoadVariables: the same empty, unconditional placeholders, named
    // for the source.
    for (const char* name : {"EXP_NAME", "EXP_FULLNAME", "EXP_SIMPLENAME", "EXP_TABLE", "EXP_SCHEMA", "EXP_DB",
                             "TEMP_DB", "SRC_DSN", "SRC_SERVER", "SRC_DBPORT", "SRC_DBID", "SRC_DB", "SRC_SCHEMA"})
    {
        AddNamed(unixForm, name, CString(), false, true);
    }
    AddNamed(unixForm, "SRC_USER", user, true, true);
    AddNamed(unixForm, "SRC_PWD", password, true, true);
    AddNamed(unixForm, "SRC_DSN_ARCH", "32", false, true);
}

void ScriptEnvironment::AddDirectoryVariables(bool unixForm, const CString& workDirectory, const CString& binFolder)
{
    if (!unixForm)
    {
        // An empty binFolder leaves ZMX_BINDIR out entirely instead of setting it to an empty
        // value.
        if (!binFolder.IsEmpty())
        {
            AddNamed(false, "BINDIR", binFolder, false, true);
        }
        AddNamed(false, "WORKDIR", workDirectory, false, true);
        return;
    }
    // The Unix form always sets WORKDIR but sets DSS_WORKDIR only when the host has none; BINDIR
    // is never added.
    AddNamed(true, "WORKDIR", workDirectory, false, true);
    AddNamed(true, "DSS_WORKDIR", workDirectory, false, false);
}

void ScriptEnvironment::AddJobVariables(bool unixForm, int32_t sequence, int32_t jobKey, const CString& jobName,
                                        int32_t taskKey, const CString& taskName)
{
    // number is reused for each integer, and each Format replaces its content; a sequence of 7
    // gives "7".
    CString number;
    number.Format("%ld", static_cast<long>(sequence));
    // The sequence is named "SEQ" in the Unix form and "ZMX_SEQUENCE" in the Windows form; the
    // other names match in both forms.
    AddNamed(unixForm, unixForm ? "SEQ" : "SEQUENCE", number, false, true);
    number.Format("%ld", static_cast<long>(jobKey));
    AddNamed(unixForm, "JOB_KEY", number, false, true);
    AddNamed(unixForm, "JOB_NAME", jobName, false, true);
    number.Format("%ld", static_cast<long>(taskKey));
    AddNamed(unixForm, "TASK_KEY", number, false, true);
    AddNamed(unixForm, "TASK_NAME", taskName, false, true);
}
} // namespace Quorvelant

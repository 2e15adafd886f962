/*
 * Tests that AddLoadVariables fills a ScriptEnvironment with the load table's and target's names
 * and logins. A stub connection cache answers connection details from the record itself, so every
 * expected value traces back to a field set in the test. Entries flattens the environment into one
 * line per variable, in the environment's own order. The test checks a full Windows-form listing,
 * then looks for one line after each change, then checks the start of the Unix form.
 */
#include "loader/LoadVariableGroup.h"
#include "rdbms/DatabaseType.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Quorvelant;

namespace
{
// Answers with the record's own values: the database id as the database.
class RecordDetails : public TargetAccess::ITargetConnectionCache
{
public:
    bool GetConnection(int, int&, SQLHENV&, SQLHDBC&, SQLHSTMT&) override { return false; }
    bool ReleaseConnection(int) override { return true; }
    bool ReportOdbcError(int, int, CString, CString, const TargetAccess::OdbcErrorReportOptions&) override
    {
        return false;
    }
    // Server and port are fixed, while the database and logins come from the connection record.
    // The expected listing therefore shows ZMX_TGT_DBID=dw and ZMX_TGT_USER=loader.
    bool GetConnectionDetails(const structZmxConnection& connection, CString& server, CString& port, CString& database,
                              CString& user, CString& password) override
    {
        server = "srv";
        port = "1433";
        database = connection.databaseId;
        user = connection.logins.plainExtractUser;
        password = connection.logins.plainExtractPassword;
        return true;
    }
};

// "NAME=value" per entry, "*" after a secret one.
std::string Entries(const ScriptEnvironment& environment)
{
    std::string text;
    // A trailing "*" marks a secret value and "?" a conditional one. The full Windows listing
    // expects no "?", so each of its variables is unconditional.
    for (const EnvironmentVariable& variable : environment.Variables())
        text += variable.name.str() + "=" + variable.value.str() + (variable.secret ? "*" : "")
                + (variable.unconditional ? "" : "?") + "\n";
    return text;
}
} // namespace

TEST(LoadVariableGroup, NamesTheLoadTableAndItsTargetInTheWindowsForm)
{
    structZmxObject object;
    object.name = "lt_sales";
    object.qualifiedName = "dw.dbo.lt_sales";
    object.schema = "dbo";
    object.effectiveDatabaseType = DatabasePdw;
    structZmxTarget target;
    target.connection.odbcSource = "pdw_dsn";
    target.connection.databaseId = "dw";
    target.connection.logins.plainExtractUser = "loader";
    target.connection.logins.plainExtractPassword = "pw";
    // The expected listing shows this 1 as ZMX_TGT_DSN_ARCH=64.
    target.connection.attributes.odbcDsnArchitecture = 1;
    structZmxLoadInfo load;
    RecordDetails details;

    ScriptEnvironment environment;
    AddLoadVariables(environment, false, object, target, &load, details);
    EXPECT_EQ(Entries(environment), "ZMX_LOAD_FULLNAME=dw.dbo.lt_sales\nZMX_LOAD_TABLE=lt_sales\nZMX_LOAD_SCHEMA=dbo\n"
                                    "ZMX_LOAD_DB=dw\nZMX_TEMP_DB=\nZMX_TGT_DSN=pdw_dsn\nZMX_TGT_SERVER=srv\n"
                                    "ZMX_TGT_DBPORT=1433\nZMX_TGT_DBID=dw\nZMX_TGT_USER=loader*\nZMX_TGT_PWD=pw*\n"
                                    "ZMX_TGT_DSN_ARCH=64\n");

    const struct
    {
        const char* name;
        std::function<void()> change;
        const char* line;
    } cases[] = {
        {"staging on the target's database", [&] { load.pdwUseStage = 1; }, "ZMX_TEMP_DB=dw\n"},
        {"staging database", [&] { target.connection.attributes.ssisStageDatabase = "stage"; }, "ZMX_TEMP_DB=stage\n"},
        {"SQL Server schema", [&] { object.effectiveDatabaseType = DatabaseSqlServer; }, "ZMX_LOAD_SCHEMA=dbo.\n"},
        {"Teradata target database",
         [&] {
             object.effectiveDatabaseType = DatabaseTeradata;
             object.targetKey = 3;
             target.database = "tdw";
         },
         "ZMX_LOAD_DB=tdw\n"},
        {"Teradata wallet",
         [&] {
             target.connection.databaseType = DatabaseTeradata;
             target.connection.logins.plainWalletUser = "wallet";
             target.connection.logins.walletReference = "$tdwallet(pw)";
         },
         "ZMX_TGT_PWD=$tdwallet(pw)*\n"},
        {"load table of a source mapping", [&] { object.parentName = "lt_parent"; }, "ZMX_LOAD_TABLE=lt_parent\n"},
    };
    // The lambdas change object, target and load by reference and nothing resets them, so the
    // cases accumulate. For example, the wallet case runs with a Teradata object type and the
    // "stage" database already set.
    for (const auto& c : cases)
    {
        c.change();
        ScriptEnvironment changed;
        AddLoadVariables(changed, false, object, target, &load, details);
        EXPECT_NE(Entries(changed).find(c.line), std::string::npos) << c.name << "\n" << Entries(changed);
    }

    // The Unix form: bare names, all set unconditionally as well.
    ScriptEnvironment unixForm;
    AddLoadVariables(unixForm, true, object, target, nullptr, details);
    // The 30 characters are "LOAD_FULLNAME=" (14), "dw.dbo.lt_sales" (15) and the line end (1).
    // The first Unix entry therefore drops the ZMX_ prefix but keeps the full name even after the
    // earlier parentName change.
    EXPECT_EQ(Entries(unixForm).substr(0, 30), "LOAD_FULLNAME=dw.dbo.lt_sales\n");
}

/*
 * Tests the process-wide repository settings and environment helpers. SetMetadataConnection stores
 * settings for GetMetadataConnectionSettings, exports them as ZUL_META_ environment variables and
 * resets object type names to their defaults. The helpers resolve QVENV~ references and read, set
 * and remove process environment variables. Env reads a variable directly and
 * ChildRepositoryVariables through a child process, which shows that the settings reach the
 * environment that started programs inherit.
 */
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/NameTables.h"
#include "metadata/ProcessEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace
{
// Returns "<unset>" for a missing variable so that it cannot be mistaken for an empty value.
CString Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? CString(value) : CString("<unset>");
}

// The repository variables as a child process started after the call sees them.
std::map<std::string, std::string> ChildRepositoryVariables()
{
    std::map<std::string, std::string> seen;
    // popen runs env in a shell; of its NAME=value lines only those starting with ZUL_META_ are
    // kept, split at the first '='.
    FILE* child = ::popen("env", "r");
    if (!child)
        return seen;
    char line[4096];
    while (std::fgets(line, sizeof line, child))
    {
        std::string text(line);
        // fgets keeps the newline, which would otherwise end up in the value.
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        const size_t equals = text.find('=');
        if (text.rfind("ZUL_META_", 0) == 0 && equals != std::string::npos)
            seen[text.substr(0, equals)] = text.substr(equals + 1);
    }
    ::pclose(child);
    return seen;
}
} // namespace

TEST(ConnectionSettingsTest, AChildProcessSeesTheRepositorySettings)
{
    // The password holds ';' and '$' to show that it reaches the child unchanged; the last
    // argument 1 gives ZUL_META_DSN_ARCH 64.
    SetMetadataConnection("RepoDsn", "loader", "s3cret;$x", "warehouse", "warehouse.", "loader", 4, 1);
    const std::map<std::string, std::string> expected = {
        {"ZUL_META_USER", "loader"},       {"ZUL_META_PWD", "s3cret;$x"}, {"ZUL_META_DSN", "RepoDsn"},
        {"ZUL_META_SCHEMA", "warehouse."}, {"ZUL_META_DB", "warehouse"},  {"ZUL_META_DSN_ARCH", "64"},
    };
    // Comparing whole maps also shows that no other ZUL_META_ variable is set.
    EXPECT_EQ(ChildRepositoryVariables(), expected);
}

TEST(ConnectionSettingsTest, OracleRepositoryHasNoTerminatorAndExportsItsSettings)
{
    // The last argument 0 gives architecture 32 and database type 5 an empty terminator; the later
    // call with type 2 and 1 gives ";" and 64.
    SetMetadataConnection("MetaDsn", "scott", "tiger", "dbo", "dbo.", "scott", 5, 0);
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    EXPECT_EQ(settings.databaseType, 5);
    EXPECT_EQ(settings.schemaPrefix, "dbo.");
    EXPECT_EQ(settings.database, "dbo");
    EXPECT_EQ(settings.owner, "scott");
    EXPECT_EQ(settings.sessionIdentifier, "scott");
    EXPECT_EQ(settings.terminator, "");

    EXPECT_EQ(Env("ZUL_META_USER"), "scott");
    EXPECT_EQ(Env("ZUL_META_PWD"), "tiger");
    EXPECT_EQ(Env("ZUL_META_DSN"), "MetaDsn");
    EXPECT_EQ(Env("ZUL_META_SCHEMA"), "dbo.");
    EXPECT_EQ(Env("ZUL_META_DB"), "dbo");
    EXPECT_EQ(Env("ZUL_META_DSN_ARCH"), "32");

    SetMetadataConnection("MetaDsn", "sa", "pw", "sales", "dbo.", "dbo", 2, 1);
    EXPECT_EQ(GetMetadataConnectionSettings().terminator, ";");
    EXPECT_EQ(Env("ZUL_META_DSN_ARCH"), "64");
}

TEST(ConnectionSettingsTest, EveryRunForgetsTheRepositoryObjectTypeNames)
{
    SetMetadataConnection("MetaDsn", "u", "p", "db", "db.", "u", 4, 1);
    SetObjectTypeName(5, "Fact Table (renamed)");
    EXPECT_EQ(GetObjectTypeName(5), "Fact Table (renamed)");
    // Calling again restores the default name "Fact Table" for type 5.
    SetMetadataConnection("MetaDsn", "u", "p", "db", "db.", "u", 4, 1);
    EXPECT_EQ(GetObjectTypeName(5), "Fact Table");
}

TEST(ConnectionSettingsTest, EnvironmentReferences)
{
    ASSERT_TRUE(SetProcessEnvironmentVariable("YVD_META_TEST_REF", "resolved value", false));
    // Passing true removes the variable, as the found check below shows, so the empty value is
    // ignored.
    SetProcessEnvironmentVariable("YVD_META_TEST_UNSET", "", true);
    struct Case
    {
        const char* input;
        const char* expected;
    } cases[] = {
        {"QVENV~YVD_META_TEST_REF~", "resolved value"},
        {"QVENV~YVD_META_TEST_REF#", "resolved value"}, // any closing character
        {"QVENV~YVD_META_TEST_UNSET~", "QVENV~YVD_META_TEST_UNSET~"},
        {"qvenv~YVD_META_TEST_REF~", "qvenv~YVD_META_TEST_REF~"},
        {"QVENV~~", "QVENV~~"},
        {"QVENV~", "QVENV~"},
        {"plain", "plain"},
    };
    for (const Case& c : cases)
    {
        CString text = c.input;
        ResolveEnvironmentReference(text);
        EXPECT_EQ(text, c.expected) << c.input;
    }

    bool found = true;
    // found starts true to show that the call sets it false for a removed variable.
    EXPECT_EQ(GetEnvironmentVariableText("YVD_META_TEST_UNSET", &found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(GetEnvironmentVariableText("YVD_META_TEST_REF", &found), "resolved value");
    EXPECT_TRUE(found);

    // Longer values than the original 1024-character buffer come back whole.
    const CString longValue(std::string(5000, 'v'));
    SetProcessEnvironmentVariable("YVD_META_TEST_REF", longValue, false);
    EXPECT_EQ(GetEnvironmentVariableText("YVD_META_TEST_REF", &found), longValue);

    // Removal reports success, and afterwards the variable reads as not found.
    EXPECT_TRUE(SetProcessEnvironmentVariable("YVD_META_TEST_REF", "ignored", true));
    GetEnvironmentVariableText("YVD_META_TEST_REF", &found);
    EXPECT_FALSE(found);
}

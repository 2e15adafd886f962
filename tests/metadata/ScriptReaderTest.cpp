/*
 * Checks how the metadata reader fills a script record, joins script lines into text, and looks up
 * job names, file extensions and language keys. It runs against a fixture repository that the
 * suite creates once. SetUpTestSuite adds rows keyed from 1001, and the inherited SetUp gives each
 * case a fresh reader. Read seeds a record, calls GetScriptInfo and keeps its result in read.
 * Statements are compared with the query builder's output, and the error text is checked after
 * both successful and failed calls.
 */
#include "RepositorySuite.h"
#include "metadata/ScriptQueries.h"
#include "metadata/records/structZmxScriptInfo.h"

namespace
{
// A named array with linkage, since a string literal cannot be a template argument; its text also
// names the suite's repository.
constexpr char SuiteName[] = "scripts";

// Script headers, texts, file extensions and job names on the fixture repository: the demo host script
// 400 (Unix, three lines, no target) and the demo script 401 in the user-defined language Python.
class ScriptReaderTest : public RepositorySuite<SuiteName>
{
protected:
    // Hides the base's empty set-up so the rows below exist before any case runs; a failure is
    // kept and then fails every case in SetUp.
    static void SetUpTestSuite()
    {
        SetUpRepository(R"(
            INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES
                (1001, 'it''s', 3, NULL), (1002, 'on_target', 3, 2), (1003, 'same_time', 3, NULL),
                (1004, 'older_update', 3, NULL);
            INSERT INTO qv_scr_header (sh_obj_key, sh_name, sh_type, sh_user_key, sh_created, sh_updated) VALUES
                (1001, 'it''s', 'W', 99, '2024-01-01', '2024-01-01'),
                (1002, 'on_target', 'B', NULL, NULL, NULL),
                (1003, 'same_time', 'O', 0, '2024-01-01 10:00:00', '2024-01-01 10:00:00'),
                (1004, 'older_update', 'P', 0, '2024-01-02', '2024-01-01'),
                (1005, 'no_type', NULL, 0, NULL, NULL),
                (1006, 'other_type', 'Z', 0, NULL, NULL),
                (1007, 'empty_type', '', 0, NULL, NULL);
            INSERT INTO qv_scr_line (sl_obj_key, sl_line_no, sl_line) VALUES
                (1001, 2, E'B\n'), (1001, 1, 'A'), (1001, 3, E'C\r'), (1001, 4, NULL), (1001, 5, E'\r\n');
            INSERT INTO qv_wrk_job_run (wjr_job_key, wjr_name) VALUES (2, NULL);
        )");
    }

    structZmxScriptInfo Read(int key, const char* name = "")
    {
        structZmxScriptInfo script;
        script.objKey = key;
        script.name = name;
        // Seeds text so the cases can show that the reader clears it, on a failed read too.
        script.scriptText = "left over";
        read = reader->GetScriptInfo(script);
        return script;
    }

    bool read = false;
};
} // namespace

TEST_F(ScriptReaderTest, DemoHostScript)
{
    const structZmxScriptInfo s = Read(400);
    ASSERT_TRUE(read) << reader->errorText;
    // The reader keeps its last statement; matching the builder's output for key 400 and an empty
    // name shows a lookup by key.
    EXPECT_EQ(reader->lastStatement, BuildScriptInfoQuery(400, ""));
    EXPECT_FALSE(s.valid); // the reader leaves the flag to the engine
    EXPECT_EQ(s.objKey, 400);
    EXPECT_EQ(s.name, "demo_host_script");
    EXPECT_EQ(s.lockInd, "N");
    EXPECT_EQ(s.scriptType.code, "U");
    EXPECT_EQ(s.scriptType.GetDisplayName(), "Unix");
    EXPECT_EQ(s.connectKey, 3);
    EXPECT_EQ(s.templateKey, 0);
    EXPECT_EQ(s.terminator, ";");
    EXPECT_EQ(s.purpose, "Lists the work folder");
    EXPECT_EQ(s.author, "demo");
    EXPECT_EQ(s.status, "Active");
    EXPECT_EQ(s.created, "2024-01-02 03:04:05");
    EXPECT_EQ(s.updated, "2024-02-03 04:05:06");
    EXPECT_EQ(s.compiled, "");
    EXPECT_EQ(s.userName, "demo_user");
    // An update later than creation gives Modified; the cases in the next test cover the other
    // orders.
    EXPECT_EQ(s.changeState, "Modified");
    EXPECT_EQ(s.doc3, "Runs on the Unix host.");
    EXPECT_EQ(s.scriptText, "");
    // No target: the repository's database type and its default schema.
    EXPECT_EQ(s.targetKey, 0);
    EXPECT_EQ(s.databaseType, 4);
    EXPECT_EQ(s.effectiveDatabaseType, 4);
    EXPECT_EQ(s.database, "");
    EXPECT_EQ(s.schema, "yvdmeta");
}

TEST_F(ScriptReaderTest, UserDefinedLanguageAndStates)
{
    const structZmxScriptInfo python = Read(401);
    ASSERT_TRUE(read) << reader->errorText;
    EXPECT_EQ(python.scriptType.code, "X");
    EXPECT_EQ(python.scriptType.languageKey, 1);
    EXPECT_EQ(python.scriptType.GetDisplayName(), "Python");
    EXPECT_EQ(python.userName, "");             // user key 0
    EXPECT_EQ(python.changeState, "Generated"); // never updated

    struct Case
    {
        int key;
        const char* userName;
        const char* changeState;
    };
    // Key 99 names no user, so the name reads Unknown User, while key 0 gives an empty name. Equal
    // creation and update times still count as Modified, and an update before creation counts as
    // Generated.
    const Case cases[] = {
        {1001, "Unknown User", "Modified"},
        {1003, "", "Modified"},
        {1004, "", "Generated"},
    };
    for (const Case& c : cases)
    {
        const structZmxScriptInfo s = Read(c.key);
        ASSERT_TRUE(read) << c.key << reader->errorText;
        EXPECT_EQ(s.userName, c.userName) << c.key;
        EXPECT_EQ(s.changeState, c.changeState) << c.key;
    }
}

TEST_F(ScriptReaderTest, ScriptOnATarget)
{
    const structZmxScriptInfo s = Read(1002);
    ASSERT_TRUE(read) << reader->errorText;
    EXPECT_EQ(s.targetKey, 2);
    // The database comes from target 2, named in the fixture row for 1002.
    EXPECT_EQ(s.database, "yvddw");
    EXPECT_EQ(s.schema, ""); // a target without schema gets no default
    EXPECT_EQ(s.databaseType, 4);
}

TEST_F(ScriptReaderTest, ByExactNameWithQuotesAsData)
{
    // The doubled quote in the fixture row is SQL escaping; the name here has a single quote, so
    // finding 1001 shows the reader quotes the name as data.
    const structZmxScriptInfo quoted = Read(0, "it's");
    ASSERT_TRUE(read) << reader->errorText;
    EXPECT_EQ(quoted.objKey, 1001);

    // Names match exactly, so the upper-case form of an existing name finds nothing.
    const structZmxScriptInfo upper = Read(0, "DEMO_HOST_SCRIPT");
    EXPECT_FALSE(read);
    EXPECT_EQ(reader->errorText, "The specified script could not be found.");
    // A failed read leaves key and name as given, still sets the repository's database type and
    // clears the seeded text.
    EXPECT_EQ(upper.objKey, 0);
    EXPECT_EQ(upper.name, "DEMO_HOST_SCRIPT");
    EXPECT_EQ(upper.databaseType, 4);
    EXPECT_EQ(upper.scriptText, "");

    // Key 0 with an empty name is refused with a message of its own.
    Read(0, "");
    EXPECT_FALSE(read);
    EXPECT_EQ(reader->errorText, "No Script Key or Name Provided for call to Get Script Info");
}

TEST_F(ScriptReaderTest, TextJoinsLinesWithTheLineEndMarker)
{
    EXPECT_EQ(reader->GetScriptText(400), "#!/bin/sh{QV_EOL}cd \"$WORK_DIR\" || exit 1{QV_EOL}ls -l{QV_EOL}");
    EXPECT_EQ(reader->errorText, "");
    // In line-number order, each stored line end dropped, NULL as an empty line.
    EXPECT_EQ(reader->GetScriptText(1001), "A{QV_EOL}B{QV_EOL}C{QV_EOL}{QV_EOL}{QV_EOL}");
    // An unknown key is no error: the text is just empty.
    EXPECT_EQ(reader->GetScriptText(999), "");
    EXPECT_EQ(reader->errorText, "");
}

TEST_F(ScriptReaderTest, JobName)
{
    EXPECT_EQ(reader->GetJobName(1), "NightlyLoad");
    EXPECT_EQ(reader->errorText, "");
    // Job run 2 exists with a NULL name, which reads as empty without error; only a missing job
    // run, as 99, sets the error.
    EXPECT_EQ(reader->GetJobName(2), "");
    EXPECT_EQ(reader->errorText, "");
    EXPECT_EQ(reader->GetJobName(99), "");
    EXPECT_EQ(reader->errorText, "Attempt to read job name has failed!\n");
}

TEST_F(ScriptReaderTest, FileExtensionByScriptType)
{
    struct Case
    {
        int key;
        bool result;
        const char* extension;
    };
    // Type codes W, B, O and P give bat, txt, xml and ps1. An unknown code Z succeeds with no
    // extension, while a NULL code, a missing row or key 0 fail.
    const Case cases[] = {
        {400, true, "sh"},   {401, true, "py"},   {1001, true, "bat"}, {1002, true, "txt"},
        {1003, true, "xml"}, {1004, true, "ps1"}, {1006, true, ""},    {1005, false, ""},
        {999, false, ""},    {0, false, ""},      {1007, true, ""}, // an empty type is no type code, but not NULL either
    };
    for (const Case& c : cases)
    {
        CString extension;
        EXPECT_EQ(reader->GetScriptFileExtension(c.key, extension), c.result) << c.key;
        EXPECT_EQ(extension, c.extension) << c.key;
    }
    int languageKey = 7;
    // Key 0 is refused outright, while a key with no row succeeds; the language extension lookup
    // below follows the same rule.
    EXPECT_FALSE(reader->GetScriptLanguageKey(0, &languageKey));
    EXPECT_TRUE(reader->GetScriptLanguageKey(999, &languageKey)); // no row: unchanged
    EXPECT_EQ(languageKey, 7);
    CString extension = "kept";
    EXPECT_FALSE(reader->GetScriptLanguageFileExtension(0, extension));
    EXPECT_TRUE(reader->GetScriptLanguageFileExtension(999, extension));
    EXPECT_EQ(extension, "kept");
}

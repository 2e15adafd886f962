/*
 * Checks how the reader fills a load record and a load's action list from the repository: the
 * seeded demo load, a row with every column set, values worked out from the target's database
 * type, the load options and the source connection's attributes, and reads that fail. Each test
 * seeds or alters tables through the fixture's repository, then calls GetLoadInfo or
 * GetLoadActions on the fixture's reader and compares fields, errorText and lastStatement. Tables
 * renamed to force a failure are renamed back straight after the call and before any expectation,
 * so a failed expectation cannot leave the shared database broken for the tests that follow.
 */
#include "RepositorySuite.h"
#include "metadata/LoadQueries.h"
#include "metadata/UnscramblePassword.h"
#include "metadata/records/structZmxLoadInfo.h"
#include "platform/Environment.h"

#include <vector>

namespace
{
// The suite's name is a template argument of RepositorySuite, so it must be a constexpr array with
// static storage rather than a string literal.
constexpr char LoadRepositoryName[] = "loads";
using LoadReaderTest = RepositorySuite<LoadRepositoryName>;

// GetLoadInfo reads by objKey, and targetDatabaseType is the one other input it uses:
// DerivedByTargetAndSource shows fastLoad and targetCase changing with it alone. Every other field
// starts at its default, so the expectations see only what the read wrote.
structZmxLoadInfo Definition(int key, int targetDatabaseType)
{
    structZmxLoadInfo load;
    load.objKey = key;
    load.targetDatabaseType = targetDatabaseType;
    return load;
}
} // namespace

TEST_F(LoadReaderTest, DemoLoadTable)
{
    // Load 100 and connection 2 are rows the fixture seeds before each test, not rows inserted
    // here.
    structZmxLoadInfo load = Definition(100, 4);
    ASSERT_TRUE(reader->GetLoadInfo(load)) << reader->errorText;
    EXPECT_EQ(reader->errorText, "");

    // Each row pairs a field's name with its value, so a failed comparison in the loop below names
    // the field through its message. The values are copied when the table is built, after the
    // read.
    const struct
    {
        const char* field;
        CString actual;
        const char* expected;
    } texts[] = {
        {"loadType", load.loadType, "N"},
        {"sourceSchema", load.sourceSchema, "public"},
        {"sourceTable", load.sourceTable, "customer"},
        {"sourceColumns", load.sourceColumns, "customer_id,name,city"},
        {"sourceConnectionName", load.sourceConnectionName, "Source"},
        {"sourceDatabaseId", load.sourceDatabaseId, "yvdsource"},
        {"sourceUser", load.sourceUser, "postgres"},
        {"sourcePassword", load.sourcePassword, ""},
        {"sourceConnectionTypeLetter", load.sourceConnectionTypeLetter, "O"},
        {"transformInd", load.transformInd, "N"},
        {"loadOptions", load.loadOptions, "DISTINCT;"},
        {"fileDelimiter", load.fileDelimiter, "|"}, // empty, and a native ODBC load
        {"scriptName", load.scriptName, ""},
        {"procedureName", load.procedureName, ""},
        {"scriptType", load.scriptType.displayName, "None"},
        {"sourceHost", load.sourceHost, ""},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.actual, t.expected) << t.field;

    // The Source connection, key 2, comes back with type 2 and letter "O". Every load of a
    // connection with no type in these tests gets type 1 and letter "D" instead.
    EXPECT_EQ(load.connectKey, 2);
    EXPECT_EQ(load.sourceConnectionType, 2);
    EXPECT_EQ(load.loadMethod, 3);
    EXPECT_EQ(load.distinct, 1);
    EXPECT_EQ(load.noTransform, 1);
    EXPECT_EQ(load.nonMandatory, 0);
    EXPECT_EQ(load.waitForFile, 0);
    EXPECT_EQ(load.minSessionCount, 1);
    EXPECT_EQ(load.maxSessionCount, 0);
    EXPECT_EQ(load.hasMaxSessions, 0);
    // targetCase 3 here matches DerivedByTargetAndSource: with no TGTCASE option, target types 2,
    // 4 and 13 give 3, while 3 and 5 give 1.
    EXPECT_EQ(load.ssisOptions.targetCase, 3);
    // With no script the language key stays empty and the display name is "None", as the text
    // table shows.
    EXPECT_FALSE(load.scriptType.languageKey.has_value());
}

TEST_F(LoadReaderTest, EveryColumnAndTheDerivedFields)
{
    // Without a key the scrambled extract user of the connection has no clear form: the record takes the
    // connection's effective value, not the stored one.
    Quorvelant::Platform::UnsetEnv(UnscrambleKeyVariable);
    // Points the standard per-user configuration directory at a path under the test directory, so
    // no configuration of the user running the tests takes part in this read.
    Quorvelant::Platform::SetEnv("XDG_CONFIG_HOME", *Quorvelant::Platform::GetEnv("YVD_TEST_DIR") + "/no-config");
    // Connection 1103 has a NULL dc_type, which gives letter "D" and type 1. Its attributes carry
    // the host key followed by a ";" and a value, and sourceHost becomes "node1" rather than the
    // dc_host_id "srchost". The load statement is a PostgreSQL escape string, so it is stored with
    // line feeds.
    repository->Execute(
        "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_host_id, dc_dblink_id, dc_database_id, "
        "  dc_extract_userid, dc_extract_pwd, dc_attributes, dc_authentication) VALUES "
        "  (1103, 'SourceDb', NULL, 'srchost', 'link1', 'srcdb', 'stored-user', 'stored-pwd', "
        "   'X~=1;TPTHadoopHost~=5;node1;Next~;', 'ExtUserSecMode~=01;');"
        "INSERT INTO qv_script_language (sl_key, sl_name) VALUES (5, 'Python');"
        "INSERT INTO qv_scr_header (sh_obj_key, sh_name, sh_type, sh_script_language_key) "
        "  VALUES (1101, 'load_script', 'X', 5);"
        "INSERT INTO qv_pro_header (ph_obj_key, ph_name) VALUES (1102, 'after_load');"
        "INSERT INTO qv_load_tab (lt_obj_key, lt_type, lt_source_schema, lt_source_table, lt_source_columns, "
        "  lt_where_clause, lt_view_name, lt_view_where, lt_load_statement, lt_pre_action, lt_pre_sql, "
        "  lt_from_table, lt_view_table, lt_view_columns, lt_connect_key, lt_script_key, lt_procedure_key, "
        "  lt_transform_ind, lt_non_mandatory_ind, lt_missing_col_act, lt_load_options, lt_file_wait, "
        "  lt_wait_action, lt_file_name, lt_file_path, lt_file_name_rename, lt_file_path_rename, lt_trig_name, "
        "  lt_trig_path, lt_trig_name_rename, lt_trig_path_rename, lt_trig_delimiter, lt_trig_prefix, "
        "  lt_file_delimiter, lt_file_header_line, lt_file_parsed, lt_script_connect_key) VALUES "
        "  (1100, 'F', 'src', 'orders', 'a,b', 'a > 1', 'v_orders', 'b < 2', E'select a\\nfrom orders\\n', "
        "   'D', 'delete from x', 'orders o', 'vt', 'va,vb', 1103, 1101, 1102, 'Y', 'Y', 'I', "
        "   'MINSESSION=0001;0;MAXSESSION=0002;12;SSISCOMMIT=0004;5000;SSISBATCH=0003;100;SQOOPSPLITBY=2;id;', "
        "   30, 'E', 'orders.csv', '/in', 'orders.old', '/done', 'orders.trg', '/trg', 'orders.trg.old', "
        "   '/trgdone', ';', 'TRG', ',', 'Y', 'N', 1104)");

    // With type 'F' and target type 5 the read gives loadMethod 10, where every type 'N' load here
    // gives 3.
    structZmxLoadInfo load = Definition(1100, 5);
    ASSERT_TRUE(reader->GetLoadInfo(load)) << reader->errorText;

    // loadStatement comes back with each stored line feed turned into a carriage return and line
    // feed. sourcePassword keeps its stored value even though sourceUser is emptied.
    const struct
    {
        const char* field;
        CString actual;
        const char* expected;
    } texts[] = {
        {"loadType", load.loadType, "F"},
        {"sourceSchema", load.sourceSchema, "src"},
        {"sourceTable", load.sourceTable, "orders"},
        {"sourceColumns", load.sourceColumns, "a,b"},
        {"whereClause", load.whereClause, "a > 1"},
        {"viewName", load.viewName, "v_orders"},
        {"viewWhere", load.viewWhere, "b < 2"},
        {"loadStatement", load.loadStatement, "select a\r\nfrom orders\r\n"},
        {"sourceConnectionName", load.sourceConnectionName, "SourceDb"},
        {"sourceDblinkId", load.sourceDblinkId, "link1"},
        {"scriptName", load.scriptName, "load_script"},
        {"preAction", load.preAction, "D"},
        {"preSql", load.preSql, "delete from x"},
        {"sourceUser", load.sourceUser, ""},
        {"sourcePassword", load.sourcePassword, "stored-pwd"},
        {"fromTable", load.fromTable, "orders o"},
        {"viewTable", load.viewTable, "vt"},
        {"viewColumns", load.viewColumns, "va,vb"},
        {"sourceConnectionTypeLetter", load.sourceConnectionTypeLetter, "D"},
        {"transformInd", load.transformInd, "Y"},
        {"nonMandatoryInd", load.nonMandatoryInd, "Y"},
        {"missingColumnAction", load.missingColumnAction, "I"},
        {"sourceDatabaseId", load.sourceDatabaseId, "srcdb"},
        {"sourceHostId", load.sourceHostId, "srchost"},
        {"sourceAttributes", load.sourceAttributes, "X~=1;TPTHadoopHost~=5;node1;Next~;"},
        {"waitAction", load.waitAction, "E"},
        {"fileName", load.fileName, "orders.csv"},
        {"filePath", load.filePath, "/in"},
        {"fileNameRename", load.fileNameRename, "orders.old"},
        {"filePathRename", load.filePathRename, "/done"},
        {"triggerName", load.triggerName, "orders.trg"},
        {"triggerPath", load.triggerPath, "/trg"},
        {"triggerNameRename", load.triggerNameRename, "orders.trg.old"},
        {"triggerPathRename", load.triggerPathRename, "/trgdone"},
        {"triggerDelimiter", load.triggerDelimiter, ";"},
        {"triggerPrefix", load.triggerPrefix, "TRG"},
        {"fileDelimiter", load.fileDelimiter, ","},
        {"headerLine", load.headerLine, "Y"},
        {"fileParsed", load.fileParsed, "N"},
        {"procedureName", load.procedureName, "after_load"},
        {"scriptType.code", load.scriptType.code, "X"},
        {"scriptType.displayName", load.scriptType.displayName, "Python"},
        {"sourceHost", load.sourceHost, "node1"},
        {"sqoopSplitBy", load.sqoopSplitBy, "id"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.actual, t.expected) << t.field;

    // value_or(-1) turns a missing language key into a failing comparison instead of an exception
    // from value().
    const struct
    {
        const char* field;
        int actual;
        int expected;
    } numbers[] = {
        {"connectKey", load.connectKey, 1103},
        {"scriptKey", load.scriptKey, 1101},
        {"procedureKey", load.procedureKey, 1102},
        {"scriptConnectKey", load.scriptConnectKey, 1104},
        {"scriptType.languageKey", load.scriptType.languageKey.value_or(-1), 5},
        {"sourceConnectionType", load.sourceConnectionType, 1},
        {"loadMethod", load.loadMethod, 10},
        {"fileWait", load.fileWait, 30},
        {"waitForFile", load.waitForFile, 1},
        {"nonMandatory", load.nonMandatory, 1},
        {"hasHeaderLine", load.hasHeaderLine, 1},
        {"noTransform", load.noTransform, 0},
        {"minSessionCount", load.minSessionCount, 1},
        {"maxSessionCount", load.maxSessionCount, 12},
        {"hasMaxSessions", load.hasMaxSessions, 1},
        {"commitSize", load.ssisOptions.commitSize, 5000},
        {"batchSize", load.ssisOptions.batchSize, 100},
        {"hasBatchSize", load.ssisOptions.hasBatchSize, 1},
        {"targetCase", load.ssisOptions.targetCase, 1},
        {"hasSqoopSplitBy", load.hasSqoopSplitBy, 1},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(n.actual, n.expected) << n.field;
}

// What the target's database type, the options and the source connection's attributes decide.
TEST_F(LoadReaderTest, DerivedByTargetAndSource)
{
    // Connection 1210 has an empty dc_type and a host attribute with no ";" after it. Load 1203
    // has no connection key, and 1204 names key 9999, which matches no row.
    repository->Execute("INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_host_id, dc_attributes) VALUES "
                        "  (1210, 'HostOnly', '', 'srchost', 'TPTHadoopHost~=node2');"
                        "INSERT INTO qv_load_tab (lt_obj_key, lt_type, lt_connect_key, lt_load_options) VALUES "
                        "  (1201, 'N', 1210, NULL), (1202, 'N', 1210, 'SSISFASTLOAD=FALSE;'), (1203, 'N', NULL, NULL),"
                        "  (1204, 'N', 9999, 'TGTCASE=LOWER;')");
    const struct
    {
        int key;
        int targetDatabaseType;
        int fastLoad;
        int targetCase;
        const char* letter;
        const char* sourceHost;
    } cases[] = {
        {1201, 2, 1, 3, "D", "srchost"}, // no ";" after the host key: the source host
        {1202, 2, 0, 3, "D", "srchost"}, {1201, 13, 0, 3, "D", "srchost"},
        {1201, 3, 0, 1, "D", "srchost"}, {1203, 5, 0, 1, "D", ""}, // no source connection
        {1204, 4, 0, 2, "D", ""},                                  // a connection key that names no connection
    };
    for (const auto& c : cases)
    {
        structZmxLoadInfo load = Definition(c.key, c.targetDatabaseType);
        // The key goes into every message because the same key appears under several target types.
        ASSERT_TRUE(reader->GetLoadInfo(load)) << c.key << " " << reader->errorText;
        EXPECT_EQ(load.ssisOptions.fastLoad, c.fastLoad) << c.key << " on " << c.targetDatabaseType;
        EXPECT_EQ(load.ssisOptions.targetCase, c.targetCase) << c.key << " on " << c.targetDatabaseType;
        EXPECT_EQ(load.sourceConnectionTypeLetter, c.letter) << c.key;
        EXPECT_EQ(load.sourceConnectionType, 1) << c.key;
        EXPECT_EQ(load.sourceHost, c.sourceHost) << c.key;
        EXPECT_EQ(load.loadMethod, 3) << c.key;
    }
}

TEST_F(LoadReaderTest, MissingTableAndFailingStatement)
{
    structZmxLoadInfo load = Definition(4242, 4);
    EXPECT_FALSE(reader->GetLoadInfo(load));
    // No row for key 4242 is a failure of its own, with its own message, separate from a statement
    // that cannot run.
    EXPECT_EQ(reader->errorText, "The specified Load table could not be found");
    // The statement the reader ran must equal the one BuildLoadInfoQuery builds for the same key.
    EXPECT_EQ(reader->lastStatement, BuildLoadInfoQuery(4242));

    // Once qv_pro_header is renamed, reading the existing load 100 fails with the
    // statement-failure message rather than the not-found one.
    repository->Execute("ALTER TABLE qv_pro_header RENAME TO qv_pro_header_away");
    load = Definition(100, 4);
    const bool read = reader->GetLoadInfo(load);
    // The table is renamed back before the expectations, so a failure here cannot leave later
    // tests without it.
    repository->Execute("ALTER TABLE qv_pro_header_away RENAME TO qv_pro_header");
    EXPECT_FALSE(read);
    EXPECT_EQ(reader->errorText, "Attempt to find load table has failed!\n");

    // Failed reads give their slots back.
    for (int i = 0; i < CZmxMetaCom::SlotCount + 1; ++i)
        EXPECT_FALSE(reader->GetLoadInfo(load = Definition(4242, 4)));
    // The loop runs SlotCount + 1 failed reads. If each failure kept its statement slot, the last
    // read would find no slot and report that, not the not-found message checked here.
    EXPECT_EQ(reader->errorText, "The specified Load table could not be found");
}

TEST_F(LoadReaderTest, ActionsByNumber)
{
    // The rows include duplicate number 3, number 0, a NULL number, an empty program for number 2
    // and a row of another object.
    repository->Execute("INSERT INTO qv_load_act (la_obj_key, la_act_number, la_program) VALUES "
                        "  (1300, 1, 'first'), (1300, 3, 'third'), (1300, 3, 'third again'), (1300, 0, 'zero'),"
                        "  (1300, 2, ''), (1300, NULL, 'none'), (1301, 1, 'other object')");
    // The list starts non-empty to show that a successful read replaces it rather than appending
    // to it.
    std::vector<CString> actions{"earlier"};
    ASSERT_TRUE(reader->GetLoadActions(1300, actions)) << reader->errorText;
    // Each entry sits at its action number minus one, from 1 upward. Number 2 keeps its empty
    // program, the duplicate 3 adds no second entry, and 0, NULL and the other object's row are
    // left out.
    EXPECT_EQ(actions, (std::vector<CString>{"first", "", "third"}));

    // No actions: the caller's list stays.
    actions = {"earlier"};
    // A key with no action rows still succeeds.
    EXPECT_TRUE(reader->GetLoadActions(4242, actions));
    EXPECT_EQ(actions, std::vector<CString>{"earlier"});
}

TEST_F(LoadReaderTest, HugeActionNumberIsRefused)
{
    // A list sized by this number would take billions of entries.
    repository->Execute("INSERT INTO qv_load_act (la_obj_key, la_act_number, la_program) VALUES "
                        "  (1310, 1, 'first'), (1310, 2147483647, 'far away')");
    std::vector<CString> actions{"earlier"};
    // The number is refused before any entry is made: the call fails, the caller's list keeps
    // "earlier", and the error text quotes the number.
    EXPECT_FALSE(reader->GetLoadActions(1310, actions));
    EXPECT_EQ(actions, std::vector<CString>{"earlier"});
    EXPECT_NE(reader->errorText.Find("2147483647"), -1) << reader->errorText;
}

TEST_F(LoadReaderTest, FailingStatementOrFetchEndsTheActions)
{
    std::vector<CString> actions{"earlier"};
    // This first read leaves the slot connected, so the next read fails at its statement rather
    // than while connecting.
    ASSERT_TRUE(reader->GetLoadActions(100, actions)) << reader->errorText; // connects the slot
    repository->Execute("ALTER TABLE qv_load_act RENAME TO qv_load_act_away");
    // The sentinel shows that a failing action statement returns false without writing errorText.
    reader->errorText = "untouched";
    const bool executed = reader->GetLoadActions(100, actions);
    // The table is renamed back before the expectations, so a failure here cannot leave later
    // tests without it.
    repository->Execute("ALTER TABLE qv_load_act_away RENAME TO qv_load_act");
    EXPECT_FALSE(executed);
    EXPECT_EQ(reader->errorText, "untouched");

    // A row that fails as it is fetched: a data source with a server-side cursor fetching a row at a time,
    // and a view, sorted before its program is computed, whose third row raises an error.
    const std::string cursorSource = repository->AddDataSource("_cursor", "UseDeclareFetch=1\nFetch=1\n");
    // The view puts the failing function between the table and the reader. ORDER BY makes rows 1
    // and 2 come back before row 3 raises.
    repository->Execute(
        "ALTER TABLE qv_load_act RENAME TO qv_load_act_rows;"
        "CREATE FUNCTION failing_program(n integer, program varchar) RETURNS varchar VOLATILE LANGUAGE plpgsql AS "
        "$$ BEGIN IF n = 3 THEN RAISE EXCEPTION 'row % cannot be read', n; END IF; RETURN program; END $$;"
        "CREATE VIEW qv_load_act AS SELECT la_obj_key, la_act_number, failing_program(la_act_number, la_program) "
        "  la_program FROM qv_load_act_rows ORDER BY la_act_number;"
        "INSERT INTO qv_load_act_rows (la_obj_key, la_act_number, la_program) VALUES "
        "  (1320, 1, 'one'), (1320, 2, 'two'), (1320, 3, 'three'), (1320, 4, 'four')");
    UseFixtureRepository(cursorSource);
    // This reader is constructed after the switch to the cursor data source, unlike the fixture's
    // reader.
    CZmxMetaCom cursorReader;
    const bool read = cursorReader.GetLoadActions(1320, actions);
    // Drops the view and function and restores the table before the expectations, so nothing is
    // left behind if they fail.
    repository->Execute("DROP VIEW qv_load_act; DROP FUNCTION failing_program;"
                        "ALTER TABLE qv_load_act_rows RENAME TO qv_load_act");
    EXPECT_FALSE(read);
    // Rows 1 and 2 were read before the failure, yet the caller's list keeps only "earlier":
    // entries read before a failing fetch are not handed back.
    EXPECT_EQ(actions, std::vector<CString>{"earlier"});
    // Find returning 0 checks that the message starts with this text; whatever the driver reports
    // may follow it.
    EXPECT_EQ(cursorReader.errorText.Find("Attempt to read load actions has failed!\n"), 0)
        << cursorReader.errorText << "|" << cursorReader.lastStatement;
}

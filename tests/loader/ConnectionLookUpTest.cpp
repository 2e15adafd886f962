// Source, script and target connection look-ups against the fixture repository.
#include "CLoaderProbe.h"

#include "metadata/CZmxMetaCom.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace
{
// Connects to the fixture repository on construction and disconnects on destruction, so each
// braced block or loop pass works on its own session. The run password "repository-pw" is what a
// target on the repository's own data source is expected to receive. A failed connection is
// reported through EXPECT_TRUE, and the fixture is still built.
struct LookUpFixture : LoaderFixture
{
    explicit LookUpFixture(const TestRepository& repository)
    {
        loader->metaDsn = repository.DataSource();
        loader->metaUserName = TestRepository::User();
        loader->metaPassword = "repository-pw";
        loader->metaSchema = TestRepository::SchemaPrefix();
        loader->metaDsnArchitecture = Quorvelant::Architecture64;
        loader->objectName = "load_customer";
        EXPECT_TRUE(loader->ConnectODBCDW()) << loader->runLog.c_str();
        // The look-ups and LoadExportInfo use this metadata reader; the fixture creates it after
        // connecting.
        loader->metaCom = std::make_unique<CZmxMetaCom>();
    }
    ~LookUpFixture() { loader->DisconnectMetadata(); }
};
} // namespace

TEST(ConnectionLookUpRepositoryTest, SourceConnections)
{
    TestRepository repository("eng_source");
    // Attributes are stored as name~=length;value; so this makes connection 2 report a 64-bit
    // source data source.
    repository.Execute("UPDATE qv_dbc_connect SET dc_attributes = 'OdbcDsnArch~=2;64;' WHERE dc_obj_key = 2");
    {
        LookUpFixture f(repository);
        f.loader->sourceStep.sourceConnectionKey = 2;
        ASSERT_TRUE(f.loader->LookUpSourceConnection()) << f.loader->runLog.c_str();
        EXPECT_STREQ(f.loader->sourceStep.sourceDsn.c_str(), "yvd_source");
        EXPECT_STREQ(f.loader->sourceStep.sourceUser.c_str(), "postgres");
        EXPECT_STREQ(f.loader->sourceStep.sourceConnectionType.c_str(), "O");
        EXPECT_EQ(f.loader->sourceStep.sourceDsnArchitecture, Quorvelant::Architecture64);
        // The work directory is the fixture's "/tmp" with a "/" added.
        EXPECT_STREQ(f.loader->workFiles.workDirectory.c_str(), "/tmp/");
    }
    {
        // A Unix host without login prompts logs on without answering any.
        LookUpFixture f(repository);
        f.loader->sourceStep.sourceConnectionKey = 3;
        ASSERT_TRUE(f.loader->LookUpSourceConnection()) << f.loader->runLog.c_str();
        EXPECT_STREQ(f.loader->sourceStep.sourceConnectionType.c_str(), "U");
        EXPECT_EQ(f.loader->hostStep.sshLogonState, 2);
    }
    const struct
    {
        int key;
        const char* message;
    } failures[] = {{0, "No Source connection defined. "}, {999, "Source connection not found. "}};
    for (const auto& c : failures)
    {
        SCOPED_TRACE(c.key);
        LookUpFixture f(repository);
        f.loader->sourceStep.sourceConnectionKey = c.key;
        EXPECT_FALSE(f.loader->LookUpSourceConnection());
        EXPECT_THAT(f.loader->lastMessage.c_str(), StartsWith(c.message));
    }
}

// The shell line opens every script on the host, which the session sends line by line: a shell that would add
// a line (a line end, or the marker at which the session ends one) is refused naming the connection.
TEST(ConnectionLookUpRepositoryTest, AHostsScriptShellThatWouldAddALineIsRefused)
{
    TestRepository repository("eng_shell");
    const struct
    {
        std::string shell;
        const char* message;
    } cases[] = {
        {"/bin/sh\ntouch /tmp/x", "The script shell of connection UnixHost holds a line end or another control "
                                  "character, which the first line of a script on the host cannot hold.\r\n"},
        {"/bin/sh{QV_EOL}touch /tmp/x", "The script shell of connection UnixHost holds \"{QV_EOL}\", which the SSH "
                                        "session would send as a line end; the first line of a script on the host "
                                        "cannot hold it.\r\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shell);
        // Writes the shell with its length prefix. For example, "/bin/sh\ntouch /tmp/x" is 20
        // characters, giving ScriptShell~=20;/bin/sh\ntouch /tmp/x; while the second shell is 27
        // characters.
        repository.Execute("UPDATE qv_dbc_connect SET dc_attributes = 'ScriptShell~=" + std::to_string(c.shell.size())
                           + ";" + c.shell + ";' WHERE dc_obj_key = 3");
        LookUpFixture f(repository);
        f.loader->sourceStep.sourceConnectionKey = 3;
        EXPECT_FALSE(f.loader->LookUpSourceConnection());
        EXPECT_STREQ(f.loader->lastMessage.c_str(), c.message);
        // On refusal the shell line stays empty, so nothing of the rejected value is kept.
        EXPECT_TRUE(f.loader->hostStep.scriptShellLine.IsEmpty());
    }
}

TEST(ConnectionLookUpRepositoryTest, ScriptConnectionWithoutWorkFolderFailsTheRun)
{
    TestRepository repository("eng_script");
    // With no work folder, the script look-up returns false, sets status -2 and writes the reason
    // to errorText.
    repository.Execute("UPDATE qv_dbc_connect SET dc_work_dir = NULL WHERE dc_obj_key = 2");
    LookUpFixture f(repository);
    f.loader->hostStep.scriptConnectionKey = 2;
    EXPECT_FALSE(f.loader->LookUpScriptConnection());
    EXPECT_EQ(f.loader->status, -2);
    EXPECT_STREQ(f.loader->errorText.c_str(), "Work directory not set in script connection. Aborted");
}

TEST(ConnectionLookUpRepositoryTest, TargetOfTheRepositoryUsesTheRunsOwnLogin)
{
    TestRepository repository("eng_target");
    // Adds connection 1000, of type O, with its own DSN, user, database and type indicator 5, and
    // target 1000, which points to it.
    repository.Execute(
        "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_odbc_source, dc_extract_userid, "
        "dc_database_id, dc_attributes, dc_db_type_ind) VALUES (1000, 'Warehouse', 'O', 'yvd_pg', 'loader', 'dw', "
        "'OdbcDsnArch~=2;64;', 5);"
        "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name) VALUES (1000, 1000, 'oracle_target');");
    {
        LookUpFixture f(repository);
        // For target 1, the expected DSN, user and password are the ones the fixture gave the run,
        // so this target reuses the repository login. Its kind is 4.
        f.loader->object.targetKey = 1;
        ASSERT_TRUE(f.loader->LookUpTargetConnection()) << f.loader->runLog.c_str();
        EXPECT_EQ(f.loader->targetStep.targetKind, 4);
        EXPECT_STREQ(f.loader->targetStep.targetDsn.c_str(), repository.DataSource().c_str());
        EXPECT_STREQ(f.loader->targetStep.targetUser.c_str(), "postgres");
        EXPECT_STREQ(f.loader->targetStep.targetPassword.c_str(), "repository-pw");
        // A Teradata target gets its column-list buffers.
        EXPECT_NE(f.loader->targetStep.teradataFieldLayout, nullptr);
    }
    {
        LookUpFixture f(repository);
        // Target 1000 reads its own row. The DSN, user and kind come from that row, dc_database_id
        // "dw" is copied into metaDatabase, and a kind other than 4 gets no Teradata buffers.
        f.loader->object.targetKey = 1000;
        ASSERT_TRUE(f.loader->LookUpTargetConnection()) << f.loader->runLog.c_str();
        EXPECT_EQ(f.loader->targetStep.targetKind, 5);
        EXPECT_STREQ(f.loader->targetStep.targetDsn.c_str(), "yvd_pg");
        EXPECT_STREQ(f.loader->targetStep.targetUser.c_str(), "loader");
        EXPECT_EQ(f.loader->metaDatabase, "dw");
        EXPECT_EQ(f.loader->targetStep.teradataFieldLayout, nullptr);
    }
}

TEST(ConnectionLookUpRepositoryTest, RetroCopyWithoutSourceRowSaysSo)
{
    TestRepository repository("eng_retro");
    // The test creates the retro table itself. Only object 501 has a source row, and it points at
    // connection 2.
    repository.Execute("CREATE TABLE qv_retro_tab (rt_obj_key integer, rt_source_table varchar(4000), "
                       "rt_source_schema varchar(4000), rt_source_connect_key integer);"
                       "INSERT INTO qv_retro_tab VALUES (501, 'orders', 'sales', 2);");
    LookUpFixture f(repository);
    f.loader->objectName = "retro_orders";
    f.loader->object.typeInd = "C";
    f.loader->objectKeyText.Assign("501");
    ASSERT_TRUE(f.loader->LookUpRetroSource()) << f.loader->runLog.c_str();
    EXPECT_EQ(f.loader->sourceStep.sourceConnectionKey, 2);

    // The failure's own message, not the last connection notice, becomes the run's error text.
    f.loader->objectKeyText.Assign("502");
    // Key 502 has no row, so the look-up fails and lastMessage names the object.
    EXPECT_FALSE(f.loader->LookUpRetroSource());
    EXPECT_STREQ(f.loader->lastMessage.c_str(),
                 "The retro copy object retro_orders has no source table definition.\r\n");
}

TEST(ConnectionLookUpRepositoryTest, PasswordsAreWipedWhenTheRunEnds)
{
    TestRepository repository("eng_wipe");
    // Connection 3 gets a host user and password, and an SSH path that puts the $PASSWORD$ token
    // on an sshpass command line.
    repository.Execute(
        "UPDATE qv_dbc_connect SET dc_extract_userid = 'deploy', dc_extract_pwd = 'Host-s3cret', "
        "dc_telnet_attributes = 'ssh;SSHPATH~=/usr/bin/sshpass -p $PASSWORD$ ssh;' WHERE dc_obj_key = 3;"
        // The repository's own data source is read in process.
        "UPDATE qv_dbc_connect SET dc_attributes = 'DataWarehouse;OdbcDsnArch~=2;64;' WHERE dc_obj_key = 1;");
    LoaderFixture f;
    // Run prints its result to standard output, so output is captured to check the status and the
    // message.
    testing::internal::CaptureStdout();
    // The host script's road looks up its Unix host and the repository as its target; the SSH command that
    // would show the password to every local user is refused.
    f.loader->Run(CString("yvd --meta-dsn " + repository.DataSource()
                          + " --meta-dsn-arch 64 --meta-user-name postgres --meta-password Meta-s3cret --meta-schema "
                          + TestRepository::SchemaPrefix()
                          + " --obj-type 3 --obj-key 0 --obj-name demo_host_script --action ScriptExec --sequence 1 "
                            "--event-level 9"));
    const std::string out = testing::internal::GetCapturedStdout();
    // The output must start with status -2 and the refusal of the SSH command. ASSERT stops the
    // test here if it does not, so the wipe checks run only after a run that got this far.
    ASSERT_THAT(out, StartsWith("-2\r\nSshCreatePipeAndConnect: ERROR--> The SSH command of connection UnixHost "
                                "holds $PASSWORD$; a password is never put on a command line"))
        << out;

    // The whole buffer: an emptied field that still holds the tail of its password fails too.
    const auto holdsSecret = [](const auto& field) {
        // Reads sizeof(field) bytes from the field's text rather than stopping at its terminator,
        // so a tail left after a shortened password is found too. "3cret" occurs in both
        // Host-s3cret and Meta-s3cret, so one search covers both passwords.
        return std::string(field.c_str(), sizeof field).find("3cret") != std::string::npos;
    };
    EXPECT_FALSE(holdsSecret(f.loader->hostStep.hostPassword));
    EXPECT_FALSE(holdsSecret(f.loader->targetStep.targetPassword));
    EXPECT_FALSE(holdsSecret(f.loader->sourceStep.sourcePassword));
    // The SSH arguments built for the refused command must not hold either password.
    for (const std::string& argument : f.loader->hostStep.sshArguments)
    {
        EXPECT_EQ(argument.find("3cret"), std::string::npos);
    }
}

TEST(ConnectionLookUpRepositoryTest, ExportFileNamesFollowTableNameAndSequence)
{
    LoaderFixture f;
    f.loader->workFiles.workDirectory.Assign("/work/exports/");
    f.loader->sequence = 42;
    f.loader->exportInfo.tableName = "SALES";
    CString control, audit, error, script, data, trigger;
    // Trace: the folder "/work/exports/", the prefix zmx_, table SALES and sequence 42 give
    // /work/exports/zmx_SALES42 plus one extension per file. With no export file name set, the
    // data and trigger names are both the .dat file.
    f.loader->BuildExportFileNames(false, control, audit, error, script, data, trigger);
    EXPECT_EQ(control, "/work/exports/zmx_SALES42.ctl");
    EXPECT_EQ(audit, "/work/exports/zmx_SALES42.aud");
    EXPECT_EQ(error, "/work/exports/zmx_SALES42.err");
    EXPECT_EQ(script, "/work/exports/zmx_SALES42.bat");
    EXPECT_EQ(data, "/work/exports/zmx_SALES42.dat");
    EXPECT_EQ(trigger, "/work/exports/zmx_SALES42.dat");

    f.loader->exportInfo.fileName = "sales_$SEQUENCE$.csv";
    f.loader->exportInfo.filePath = "/out/";
    // With the flag true and a file name pattern set, the script gets .ps1. The data file becomes
    // filePath plus fileName, with $SEQUENCE$ replaced by 42.
    f.loader->BuildExportFileNames(true, control, audit, error, script, data, trigger);
    EXPECT_EQ(script, "/work/exports/zmx_SALES42.ps1");
    EXPECT_EQ(data, "/out/sales_42.csv");
    // The record keeps the pattern for the export script, which turns its tokens into its own variables.
    EXPECT_EQ(f.loader->exportInfo.fileName, "sales_$SEQUENCE$.csv");
}

TEST(ConnectionLookUpRepositoryTest, ExportInfoIsPreparedForTheExportRoad)
{
    TestRepository repository("eng_export");
    // Object 1000 is an export whose names and folders use $PDemoParameter$ and an unknown
    // parameter. Its delimiters are given as character codes in both letter cases, one with a
    // trailing x.
    repository.Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (1000, 'exp_win', 13);"
        "INSERT INTO qv_export_tab (et_obj_key, et_table_name, et_short_name, et_type, et_connect_key, et_file_name, "
        "et_file_path, et_trig_name, et_trig_path, et_file_delimiter, et_trig_delimiter) VALUES (1000, 'exp_win', "
        "'expwin', 'F', 2, 'cust_$PDemoParameter$.csv', 'C:\\exports\\$PDemoParameter$', '$PNoSuchParameter$.trg', "
        "'D:\\trig\\', 'char(9)', 'CHAR(44)x');");
    // Traces for key 1000: $PDemoParameter$ becomes "demo value", char(9) becomes a tab and
    // CHAR(44)x becomes ",x". On a Unix host, a "/" is added to each folder even after a
    // backslash. Key 300 is the fixture's demo export.
    const struct
    {
        int key;
        bool onUnixHost;
        const char* fileName;
        const char* filePath;
        const char* triggerName;
        const char* triggerPath;
        const char* fileDelimiter;
        const char* triggerDelimiter;
    } cases[] = {
        // The demo export: names and folders trimmed, folders ending in "/".
        {300, false, "customer.csv", "/tmp/export/", "customer.trg", "/tmp/export/", ",", ""},
        // Windows folders keep their backslash; parameters and character codes are expanded, unknown
        // parameters stay.
        {1000, false, "cust_demo value.csv", "C:\\exports\\demo value\\", "$PNoSuchParameter$.trg", "D:\\trig\\", "\t",
         ",x"},
        // Folders of an export on a Unix host always end in "/".
        {1000, true, "cust_demo value.csv", "C:\\exports\\demo value/", "$PNoSuchParameter$.trg", "D:\\trig\\/", "\t",
         ",x"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        LookUpFixture f(repository);
        f.loader->hostStep.scriptOnUnixHost = c.onUnixHost;
        // Each case starts from a reset record whose objKey is the key being loaded.
        ResetExportInfo(f.loader->exportInfo);
        f.loader->exportInfo.objKey = c.key;
        ASSERT_TRUE(f.loader->LoadExportInfo(c.key)) << f.loader->metaCom->errorText.GetString();
        const structZmxExportInfo& info = f.loader->exportInfo;
        EXPECT_EQ(info.fileName, c.fileName);
        EXPECT_EQ(info.filePath, c.filePath);
        EXPECT_EQ(info.triggerName, c.triggerName);
        EXPECT_EQ(info.triggerPath, c.triggerPath);
        EXPECT_EQ(info.fileDelimiter, c.fileDelimiter);
        EXPECT_EQ(info.triggerDelimiter, c.triggerDelimiter);
    }

    LookUpFixture f(repository);
    ResetExportInfo(f.loader->exportInfo);
    f.loader->exportInfo.objKey = 999;
    // An object key with no export row makes LoadExportInfo fail.
    EXPECT_FALSE(f.loader->LoadExportInfo(999));
}

/*
 * Checks the values the engine's record structs start with, what the two reset functions clear and
 * what they keep, that a copied column list owns its own columns, and the fixed answers of the
 * empty view base. Each test builds a record, sometimes changes fields, and compares fields one by
 * one against literal values, so a changed default in a record's declaration fails here first.
 */
#include "metadata/records/EngineRecords.h"
#include "loader/EmptyViewBase.h"

#include <gtest/gtest.h>

TEST(EngineRecords, FreshRecordsHoldTheirInitialValues)
{
    const structZmxObject object;
    EXPECT_FALSE(object.valid);
    EXPECT_EQ(object.objKey, 0);
    EXPECT_EQ(object.objType, 0);
    // The database types and the parent fields start at -1, while the key and the type start at 0;
    // the test pins both values.
    EXPECT_EQ(object.databaseType, -1);
    EXPECT_EQ(object.effectiveDatabaseType, -1);
    EXPECT_EQ(object.parentObjKey, -1);
    EXPECT_EQ(object.parentObjType, -1);

    const structZmxExportInfo exportInfo;
    EXPECT_EQ(exportInfo.objKey, -1);
    EXPECT_EQ(exportInfo.connectKey, -1);
    EXPECT_EQ(exportInfo.scriptKey, -1);
    EXPECT_EQ(exportInfo.procedureKey, -1);
    EXPECT_EQ(exportInfo.type, ' ');
    EXPECT_EQ(exportInfo.headerRowInd, ' ');
    EXPECT_EQ(exportInfo.ssisOptions.countRows, 1);
    EXPECT_EQ(exportInfo.ssisOptions.targetCase, 4);

    const structZmxStorageProperties storage;
    EXPECT_EQ(storage.tableAttributes.native, 1);
    EXPECT_TRUE(storage.tableAttributes.tableProperties.empty());
}

TEST(EngineRecords, ResetConnectionRecordKeepsParsedPartsForTheNextRead)
{
    structZmxConnection connection;
    connection.connectKey = 12;
    connection.connectionType = 3;
    connection.databaseType = 4;
    connection.targetKeys = {1, 2};
    connection.name = "UNIX_HOST";
    connection.server = "srv";
    connection.telnetAttributes = "ssh;SSHPATH~=/usr/bin/ssh;";
    connection.attributes.scriptShell = "/bin/sh";
    connection.logins.plainExtractPassword = "secret";
    connection.jdbcDriver = "drv";

    // ResetConnectionRecord clears the key, types, target keys, name and server. It leaves the
    // telnet attributes, script shell, extract password and JDBC driver as they were, and the
    // checks below cover each of them.
    ResetConnectionRecord(connection);

    EXPECT_EQ(connection.connectKey, 0);
    EXPECT_EQ(connection.connectionType, 0);
    EXPECT_EQ(connection.databaseType, 0);
    EXPECT_TRUE(connection.targetKeys.empty());
    EXPECT_TRUE(connection.name.IsEmpty());
    EXPECT_TRUE(connection.server.IsEmpty());
    EXPECT_EQ(connection.telnetAttributes, "ssh;SSHPATH~=/usr/bin/ssh;");
    EXPECT_EQ(connection.attributes.scriptShell, "/bin/sh");
    EXPECT_EQ(connection.logins.plainExtractPassword, "secret");
    EXPECT_EQ(connection.jdbcDriver, "drv");
}

TEST(EngineRecords, ResetExportInfoRestoresEveryDefault)
{
    structZmxExportInfo exportInfo;
    exportInfo.objKey = 7;
    exportInfo.connectKey = 3;
    exportInfo.compressInd = 'Y';
    // An entry deep in the docs array is set so that the reset has to clear the array's entries,
    // not only the scalar fields.
    exportInfo.docs[15] = "doc";
    exportInfo.ssisOptions.countRows = 0;
    exportInfo.ssisOptions.tableLock = 1;

    ResetExportInfo(exportInfo);

    EXPECT_EQ(exportInfo.objKey, -1);
    EXPECT_EQ(exportInfo.connectKey, -1);
    EXPECT_EQ(exportInfo.compressInd, ' ');
    EXPECT_TRUE(exportInfo.docs[15].IsEmpty());
    EXPECT_EQ(exportInfo.ssisOptions.countRows, 1);
    EXPECT_EQ(exportInfo.ssisOptions.tableLock, 0);
}

TEST(EngineRecords, ColumnListCopiesAreDeep)
{
    auto list = CreateColumnList();
    EXPECT_FALSE(list->valid);
    EXPECT_EQ(list->databaseType, -1);
    EXPECT_EQ(list->count, 0);
    // 2049 entries run from index 0 to 2048, so the copy check below uses the last index.
    ASSERT_EQ(list->columns.size(), 2049u);

    list->count = 1;
    list->columns[2048].name = "last";
    // The copy is taken before the original changes. If the columns were shared,
    // copy.columns[2048].name would read "changed".
    structZmxColumnList copy = *list;
    list->columns[2048].name = "changed";
    EXPECT_EQ(copy.count, 1);
    EXPECT_EQ(copy.columns[2048].name, "last");
}

TEST(EmptyViewBase, AnswersAsAHostThatCannotAsk)
{
    Quorvelant::TargetAccess::EmptyViewBase view;
    // The empty view answers for a host with no user: it is not interactive, both login timeouts
    // are 300, and AskYesNo returns 1 without asking.
    EXPECT_FALSE(view.IsInteractive());
    EXPECT_EQ(view.GetLoginTimeout(), 300);
    EXPECT_EQ(view.GetRetryLoginTimeout(), 300);
    EXPECT_EQ(view.AskYesNo("again?"), 1);
    EXPECT_FALSE(view.GetReservedValue1().has_value());
    EXPECT_FALSE(view.GetReservedValue2().has_value());
    const auto result = view.GetDefaultResult();
    EXPECT_EQ(result.jobName, "Develop");
    EXPECT_TRUE(result.resultMessage.IsEmpty());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.lastNumber, -1);
}

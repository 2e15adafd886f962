#include "RepositorySuite.h"
#include "metadata/ExportQueries.h"
#include "metadata/records/structZmxExportInfo.h"

#include <set>

namespace
{
constexpr char SuiteName[] = "exports";

// Export definitions and their source look-ups on the fixture repository, whose demo export 300 reads
// the load table load_customer (target 1 of the warehouse connection, which names no database type).
class ExportReaderTest : public RepositorySuite<SuiteName>
{
protected:
    static void SetUpTestSuite()
    {
        SetUpRepository(R"(
            INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_db_type_ind) VALUES (1001, 'SqlSource', 'O', 2);
            INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name) VALUES (1001, 1001, 'sql_target');
            INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES
                (1002, 'src_a', 8, 1001), (1003, 'src_b', 8, 1001), (1004, 'src_loose', 8, NULL),
                (1010, 'two_sources', 13, NULL), (1011, 'loose_source', 13, NULL);
            INSERT INTO qv_export_col (ec_obj_key, ec_col_key, ec_src_table, ec_order) VALUES
                (1010, 1, 'SRC_A', 1), (1010, 2, 'src_b', 2), (1011, 1, 'src_loose', 1),
                (1020, 1, 'B', 1), (1020, 2, 'a', 2), (1020, 3, 'B', 3), (1020, 4, NULL, 4), (1020, 5, '', 5);
            INSERT INTO qv_export_tab (et_obj_key, et_table_name, et_active, et_connect_key, et_attributes) VALUES
                (1030, 'o''brien_export', '', NULL, 'UseTempTable=TRUE;'),
                (1031, 'dup_export', 'A', 7, 'UseTempTable=true'),
                (1032, 'DUP_EXPORT', 'B', 8, NULL);
        )");
    }
};
} // namespace

TEST_F(ExportReaderTest, DemoExportByKey)
{
    structZmxExportInfo e;
    e.objKey = 300;
    ASSERT_TRUE(reader->GetZmxExportInfo(e)) << reader->errorText;
    EXPECT_EQ(reader->errorText, "");
    EXPECT_EQ(reader->lastStatement, BuildExportInfoQuery(300, ""));

    EXPECT_EQ(e.objKey, 300);
    EXPECT_EQ(e.tableName, "exp_customer");
    EXPECT_EQ(e.shortName, "expcust");
    EXPECT_EQ(e.description, "Customers to a file");
    EXPECT_EQ(e.active, 'Y');
    EXPECT_EQ(e.type, 'F');
    EXPECT_EQ(e.connectKey, 2);
    EXPECT_EQ(e.sourceTable, "load_customer");
    EXPECT_EQ(e.author, "demo");
    EXPECT_EQ(e.exportFormat, "CSV");
    EXPECT_EQ(e.headerRowInd, 'Y');
    EXPECT_EQ(e.enclosedBy, "\"");
    EXPECT_EQ(e.docs[0], "Exported every night.");
    EXPECT_EQ(e.docs[15], "");
    // Statement ends and carriage returns go, tabs and line feeds become blanks, the ends are trimmed.
    EXPECT_EQ(e.whereClause, "city = 'Paris'  AND name IS NOT NULL");
    EXPECT_EQ(e.fileName, "customer.csv");
    EXPECT_EQ(e.filePath, "/tmp/export");
    EXPECT_EQ(e.triggerName, "customer.trg");
    EXPECT_EQ(e.fileDelimiter, ",");
    // NULL columns: a blank flag, -1 for the script key, 0 for the procedure key and the sizes.
    EXPECT_EQ(e.preAction, ' ');
    EXPECT_EQ(e.compressInd, ' ');
    EXPECT_EQ(e.scriptKey, -1);
    EXPECT_EQ(e.procedureKey, 0);
    EXPECT_EQ(e.initialKb, 0);
    EXPECT_EQ(e.created, "");
    // The attribute text: the temporary-table flag and the SSIS options.
    EXPECT_EQ(e.useTempTable, 1);
    EXPECT_EQ(e.ssisOptions.tableLock, 0);
    EXPECT_EQ(e.ssisOptions.commitSizeText, "2147483647");
}

TEST_F(ExportReaderTest, ByNameTheKeyComesFromTheRow)
{
    structZmxExportInfo e;
    e.objKey = 12;
    e.tableName = "Exp_Customer";
    ASSERT_TRUE(reader->GetZmxExportInfo(e)) << reader->errorText;
    EXPECT_EQ(e.objKey, 300);
    EXPECT_EQ(e.tableName, "exp_customer");
}

// The name goes into the statement as a literal with its quotes doubled: a quote neither breaks the
// look-up nor changes the statement.
TEST_F(ExportReaderTest, QuoteInTheNameIsData)
{
    structZmxExportInfo e;
    e.tableName = "O'Brien_Export";
    ASSERT_TRUE(reader->GetZmxExportInfo(e)) << reader->errorText;
    EXPECT_EQ(e.objKey, 1030);
    EXPECT_EQ(e.active, '\0'); // empty, not NULL
    EXPECT_EQ(e.connectKey, -1);
    EXPECT_EQ(e.useTempTable, 0); // TRUE in capitals is not the flag

    structZmxExportInfo widened;
    widened.tableName = "x' OR '1'='1";
    EXPECT_FALSE(reader->GetZmxExportInfo(widened));
    EXPECT_EQ(reader->errorText, "");
}

TEST_F(ExportReaderTest, MissingAmbiguousAndUnnamedExports)
{
    structZmxExportInfo unnamed;
    unnamed.objKey = 0;
    reader->lastStatement = "before";
    EXPECT_FALSE(reader->GetZmxExportInfo(unnamed));
    EXPECT_EQ(reader->errorText, "No object key or name provided for GetZmxExportInfo");
    EXPECT_EQ(reader->lastStatement, "before"); // no statement ran

    structZmxExportInfo missing;
    missing.objKey = 999;
    EXPECT_FALSE(reader->GetZmxExportInfo(missing));
    EXPECT_EQ(reader->errorText, "");
    EXPECT_EQ(missing.tableName, "");

    // Two rows of one name: false, with the last row in the record.
    structZmxExportInfo duplicate;
    duplicate.tableName = "dup_export";
    EXPECT_FALSE(reader->GetZmxExportInfo(duplicate));
    EXPECT_EQ(reader->errorText, "");
    EXPECT_TRUE(duplicate.objKey == 1031 || duplicate.objKey == 1032);
    EXPECT_EQ(duplicate.useTempTable, 0); // "UseTempTable=true" without ";" at the end of 1031 is no flag
}

TEST_F(ExportReaderTest, FailingStatementReportsTheDriverMessage)
{
    repository->Execute("ALTER TABLE qv_export_tab RENAME COLUMN et_indexspace TO et_indexspace_gone");
    structZmxExportInfo e;
    e.objKey = 300;
    const bool read = reader->GetZmxExportInfo(e);
    repository->Execute("ALTER TABLE qv_export_tab RENAME COLUMN et_indexspace_gone TO et_indexspace");
    EXPECT_FALSE(read);
    EXPECT_EQ(reader->errorText.Left(40), "Attempt to fetch export info has failed ");
    EXPECT_NE(reader->errorText.Find("et_indexspace"), -1) << reader->errorText;
}

TEST_F(ExportReaderTest, SourceTablesAreDistinctAndCaseSensitive)
{
    std::set<CString> tables{"kept"};
    // A connected slot, so that only the look-up itself could touch the texts.
    int key = 0;
    reader->GetExportConnectKey(300, key);
    reader->errorText = "untouched";
    reader->lastStatement = "untouched";
    ASSERT_TRUE(reader->GetExportSourceTables(1020, tables, false));
    EXPECT_EQ(tables, (std::set<CString>{"B", "a", "kept"}));
    EXPECT_EQ(reader->errorText, "untouched");
    EXPECT_EQ(reader->lastStatement, "untouched");

    ASSERT_TRUE(reader->GetExportSourceTables(300, tables, true));
    EXPECT_EQ(tables, std::set<CString>{"load_customer"});
}

TEST_F(ExportReaderTest, ConnectKey)
{
    int key = 55;
    EXPECT_TRUE(reader->GetExportConnectKey(300, key));
    EXPECT_EQ(key, 2);
    key = 55;
    EXPECT_TRUE(reader->GetExportConnectKey(1030, key)); // NULL keeps the caller's value
    EXPECT_EQ(key, 55);
    EXPECT_FALSE(reader->GetExportConnectKey(999, key));
}

TEST_F(ExportReaderTest, SourceDatabaseTypeAndConnection)
{
    struct Case
    {
        int exportKey;
        int filter;
        int databaseType;
        bool connectionFound;
        int connectKey;
        int targetKey;
    };
    const Case cases[] = {
        // One source on the warehouse connection, which names no type: the repository's.
        {300, -1, 4, true, 1, 1},
        // The connection's type is not stored, so it does not pass a filter.
        {300, 4, 4, false, -5, -5},
        // Two sources are no answer, even on one connection.
        {1010, -1, -1, false, 1001, 1001},
        // A source without target: the repository's type, and no connection or target.
        {1011, -1, 4, true, 0, 0},
        {999, -1, -1, false, -5, -5},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(reader->GetExportSourceDatabaseType(c.exportKey), c.databaseType) << c.exportKey;
        int connectKey = -5;
        int targetKey = -5;
        EXPECT_EQ(reader->GetExportSourceConnection(c.exportKey, connectKey, targetKey, c.filter), c.connectionFound)
            << c.exportKey;
        EXPECT_EQ(connectKey, c.connectKey) << c.exportKey;
        EXPECT_EQ(targetKey, c.targetKey) << c.exportKey;
    }
}

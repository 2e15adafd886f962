#include "RepositorySuite.h"
#include "metadata/records/structZmxExportInfo.h"

#include <set>

namespace
{
constexpr char SuiteName[] = "fetchfail";

// Reads whose fetch fails in the middle of the rows. The repository's texts pass through a function
// that raises an error for the value "BROKEN", and the data source fetches one row at a time through a
// cursor, so that the error reaches the reader on the fetch of that row, after the rows before it.
class FetchFailureTest : public RepositorySuite<SuiteName>
{
protected:
    static void SetUpTestSuite()
    {
        SetUpRepository(R"(
            CREATE FUNCTION fail_on_broken(value text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
            BEGIN
                IF value = 'BROKEN' THEN
                    RAISE EXCEPTION 'broken row';
                END IF;
                RETURN value;
            END
            $$;
            ALTER TABLE qv_export_tab RENAME TO qv_export_tab_rows;
            ALTER TABLE qv_export_tab_rows RENAME COLUMN et_comments TO et_comments_stored;
            CREATE VIEW qv_export_tab AS
                SELECT r.*, fail_on_broken(et_comments_stored) AS et_comments FROM qv_export_tab_rows r;
            ALTER TABLE qv_export_col RENAME TO qv_export_col_rows;
            ALTER TABLE qv_export_col_rows RENAME COLUMN ec_src_table TO ec_src_table_stored;
            CREATE INDEX qv_export_col_rows_order ON qv_export_col_rows (ec_obj_key, ec_order);
            CREATE VIEW qv_export_col AS
                SELECT r.*, fail_on_broken(ec_src_table_stored) AS ec_src_table FROM qv_export_col_rows r;
            ALTER TABLE qv_scr_line RENAME TO qv_scr_line_rows;
            ALTER TABLE qv_scr_line_rows RENAME COLUMN sl_line TO sl_line_stored;
            CREATE VIEW qv_scr_line AS
                SELECT r.*, fail_on_broken(sl_line_stored) AS sl_line FROM qv_scr_line_rows r;

            INSERT INTO qv_export_tab_rows (et_obj_key, et_table_name, et_comments_stored) VALUES
                (1001, 'half_export', 'fine'), (1002, 'HALF_EXPORT', 'BROKEN');
            INSERT INTO qv_export_col_rows (ec_obj_key, ec_col_key, ec_src_table_stored, ec_order) VALUES
                (1003, 1, 'B', 1), (1003, 2, 'BROKEN', 2), (1003, 3, 'a', 3);
            INSERT INTO qv_scr_line_rows (sl_obj_key, sl_line_no, sl_line_stored) VALUES
                (1004, 1, 'echo one'), (1004, 2, 'BROKEN'), (1004, 3, 'echo three');
            -- Rows come in key order straight from the index, one at a time, never sorted up front.
            DO $$
            BEGIN
                EXECUTE format('ALTER DATABASE %I SET enable_sort = off', current_database());
                EXECUTE format('ALTER DATABASE %I SET enable_seqscan = off', current_database());
            END
            $$;
        )");
        if (repository)
            cursorDataSource = repository->AddDataSource("_cursor", "UseDeclareFetch=1\nFetch=1\n");
    }

    void SetUp() override
    {
        RepositorySuite::SetUp();
        UseDataSource(cursorDataSource);
    }

    static inline std::string cursorDataSource;
};
} // namespace

// The script text is all or nothing: the lines before a failed fetch are not a script to run.
TEST_F(FetchFailureTest, ScriptTextIsNeverPartial)
{
    EXPECT_EQ(reader->GetScriptText(1004), "");
    EXPECT_EQ(reader->errorText, "Attempt to read Script has failed!\n");
}

TEST_F(FetchFailureTest, SourceTablesReportTheFailure)
{
    std::set<CString> tables;
    EXPECT_FALSE(reader->GetExportSourceTables(1003, tables, true));
    // The row before the broken one was read: the failure came on a fetch.
    EXPECT_EQ(tables, std::set<CString>{"B"});
}

TEST_F(FetchFailureTest, ExportDefinitionReportsTheFailure)
{
    structZmxExportInfo e;
    e.tableName = "half_export";
    EXPECT_FALSE(reader->GetZmxExportInfo(e));
    EXPECT_EQ(reader->errorText.Left(39), "Attempt to read export info has failed ") << reader->errorText;
    EXPECT_NE(reader->errorText.Find("broken row"), -1) << reader->errorText;
}

// The rows themselves are readable through the same data source.
TEST_F(FetchFailureTest, RowsBeforeTheBrokenOneRead)
{
    structZmxExportInfo e;
    e.objKey = 1001;
    ASSERT_TRUE(reader->GetZmxExportInfo(e)) << reader->errorText;
    EXPECT_EQ(e.comments, "fine");
    EXPECT_EQ(reader->GetScriptText(400), "#!/bin/sh{QV_EOL}cd \"$WORK_DIR\" || exit 1{QV_EOL}ls -l{QV_EOL}");
}

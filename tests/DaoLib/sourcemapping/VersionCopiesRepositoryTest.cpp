/*
 * Checks SourceMappingVersionCopies against a live repository. Snapshotting a parent's mappings
 * under a version number writes the header, column, attribute and extended tables together. When
 * one of those writes fails, none of the four tables keeps rows for that version. Counts reads the
 * four versioned tables for one version number in a single query and joins the counts with '|' in
 * that order.
 */
#include "../connections/RepositoryStatement.h"
#include "DaoLib/sourcemapping/SourceMappingVersionCopies.h"
#include "platform/ProcessLocale.h"
#include "rdbms/ColumnData.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
class VersionCopiesRepositoryTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    std::string Counts(int version) const
    {
        const std::string v = std::to_string(version);
        return db.repository.Query("SELECT (SELECT count(*) FROM qv_source_mapping_tab_v WHERE smt_version_no = " + v
                                   + "), (SELECT count(*) FROM qv_source_mapping_col_v WHERE smc_version_no = " + v
                                   + "), (SELECT count(*) FROM qv_source_mapping_att_v WHERE sma_version_no = " + v
                                   + "), (SELECT count(*) FROM qv_source_mapping_xat_v WHERE smx_version_no = " + v
                                   + ")");
    }

    RepositoryStatement db{"VersionCopiesRepositoryTest"};
    // Teradata context with the repository's texts; the copier shares the fixture's statement.
    SourceMappingVersionCopies copies{RepositoryContext(RepositoryStatement::Texts(), DatabaseTeradata), db.statement};
};
} // namespace

TEST_F(VersionCopiesRepositoryTest, AVersionHoldsAllFourTablesOrNone)
{
    // Gives mapping 7 one attribute row and one extended row, and adds a column row for mapping
    // 99, which has no header.
    db.repository.Execute(
        "INSERT INTO qv_source_mapping_att (sma_source_mapping_key, sma_autoadd_1) VALUES (7, 'a');"
        "INSERT INTO qv_source_mapping_xat (smx_source_mapping_key, smx_custom_where) VALUES (7, 'w');"
        "INSERT INTO qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key) VALUES (99, 1)");
    copies.CopyToVersionByParentObjKey(3, 200);
    EXPECT_EQ(Counts(3), "1|2|1|1") << "the column row of a deleted mapping stays behind";
    {
        SourceMappingXatVTable xat(RepositoryStatement::Texts(), db.statement);
        auto rows = xat.GetByVersionNo(3);
        // Each copied row carries the version number as its first column, ahead of the source's
        // columns.
        EXPECT_EQ(rows.begin()->smx_version_no.GetValue(), 3);
        EXPECT_EQ(rows.begin()->smx_source_mapping_key.GetValue(), 7);
    }
    {
        SourceMappingTabVTable tab(RepositoryStatement::Texts(), db.statement);
        auto rows = tab.GetByVersionNoAndParentObjKey(3, 200);
        EXPECT_EQ(Rdbms::WideColumnToWString(rows.begin()->smt_table_name), L"dim_customer_src");
    }

    // Version 4 of the extended attributes exists already: the whole snapshot is refused.
    db.repository.Execute("INSERT INTO qv_source_mapping_xat_v (smx_version_no, smx_source_mapping_key) VALUES (4, 7)");
    // With a version 4 row already in the extended versioned table, the call throws.
    EXPECT_THROW(copies.CopyToVersionByParentObjKey(4, 200), std::exception);
    // Only that pre-existing row is there; the other three tables hold nothing for version 4.
    EXPECT_EQ(Counts(4), "0|0|0|1");
    // A parent without mappings gives empty copies and no exception.
    copies.CopyToVersionByParentObjKey(5, 999);
    EXPECT_EQ(Counts(5), "0|0|0|0");
}

/*
 * Runs the source-mapping data access classes against a live repository and checks what each call
 * wrote or found with the fixture's own SQL queries. Each test gets a new fixture, whose header
 * table and any attribute tables built in the test share one statement with the direct queries.
 * AddMappings adds mapping 8 beside mapping 7 of parent 200, which the tests read without
 * inserting it. It also adds attribute, extended, versioned and column rows, so that copies,
 * lookups, orphan searches and deletes can be told apart per mapping. Query returns text, with
 * columns joined by '|' and rows by newlines.
 */
#include "../connections/RepositoryStatement.h"
#include "DaoLib/sourcemapping/SourceMappingAttTable.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableTeradata.h"
#include "DaoLib/sourcemapping/SourceMappingXatTable.h"
#include "platform/ProcessLocale.h"
#include "rdbms/ColumnData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Turns a wide character column into a std::wstring, so EXPECT_EQ can compare it with a literal
// and print both sides on failure.
std::wstring Text(const Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column)
{
    return Rdbms::WideColumnToWString(column);
}

// Gathers the mapping key of every row and sorts the keys, so a check holds whatever order the
// query returns; rows 8 then 7 give {7, 8}.
std::vector<std::int32_t> Keys(RowSet<SourceMappingTabTableRow> rows)
{
    std::vector<std::int32_t> keys;
    for (SourceMappingTabTableRow& row : rows)
        keys.push_back(row.smt_source_mapping_key.GetValue());
    std::sort(keys.begin(), keys.end());
    return keys;
}

// gtest builds a new instance for each TEST_F, so each test starts with its own connection and
// header table.
class SourceMappingRepositoryTest : public testing::Test
{
protected:
    // Sets the process locale once for the whole suite, before the first fixture is built.
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    // The count comes back as the text Query gives, for example "1", so counts are compared as
    // strings.
    std::string Count(const std::string& table) const { return db.repository.Query("SELECT count(*) FROM " + table); }

    // A second mapping of the dimension, 8, with a stored version 2 of mapping 7.
    void AddMappings() const
    {
        // Mapping 8 gets no description or documents, so its smt_doc_16 stays NULL, and it owns
        // the only column row added here. Mapping 7 gets one attribute row, one extended row and
        // version 2 rows in both versioned tables, which the copy tests read.
        db.repository.Execute(
            "INSERT INTO qv_source_mapping_tab (smt_source_mapping_key, smt_parent_obj_key, smt_table_name, "
            "smt_short_name, smt_gen_spec, smt_where) VALUES (8, 200, 'Other', 'oth', 'gen', 'w > 1');"
            "INSERT INTO qv_source_mapping_tab_v (smt_version_no, smt_source_mapping_key, smt_parent_obj_key, "
            "smt_table_name, smt_description, smt_doc_16) VALUES (2, 7, 200, 'old', 'Old description', 'sixteen');"
            "INSERT INTO qv_source_mapping_att (sma_source_mapping_key, sma_autoadd_proc, sma_update_template_key) "
            "VALUES (7, 'proc', 5);"
            "INSERT INTO qv_source_mapping_att_v (sma_version_no, sma_source_mapping_key, sma_build_parameter) "
            "VALUES (2, 7, 'versioned');"
            "INSERT INTO qv_source_mapping_xat (smx_source_mapping_key, smx_custom_where) VALUES (7, 'x = 1');"
            "INSERT INTO qv_source_mapping_col (smc_source_mapping_key, smc_parent_col_key, smc_src_table) "
            "VALUES (8, 2, 'other');");
    }

    // Declared before headers: members are built in declaration order, so db.statement already
    // exists when headers takes it.
    RepositoryStatement db{"SourceMappingRepositoryTest"};
    SourceMappingTabTableTeradata headers{RepositoryStatement::Texts(), db.statement};
};
} // namespace

TEST_F(SourceMappingRepositoryTest, InsertsAndCopiesReturnTheirOwnKey)
{
    AddMappings();
    SourceMappingDocs docs;
    // Only the first document is set, and it holds a quote the insert must double; the unset
    // second one reads back as nothing, which gives the trailing '|'.
    docs[0] = L"it's";
    const std::int32_t inserted =
        headers.InsertWithNumericKeys(200, L"src'a", L"sa", L"Desc", -5, 6, L"g", L"w", L"attr", docs);
    // The new key must be at least 1000, clear of the existing keys 7 and 8.
    EXPECT_GE(inserted, 1000);
    EXPECT_EQ(db.repository.Query("SELECT smt_parent_obj_key, smt_table_name, smt_build_key, smt_update_key, "
                                  "smt_doc_1, smt_doc_2 FROM qv_source_mapping_tab WHERE smt_source_mapping_key = "
                                  + std::to_string(inserted)),
              "200|src'a|-5|6|it's|");

    // The copy takes the source's texts, 0 as both keys, and the new parent and names.
    const std::int32_t copy = headers.CopyMapping(100, L"src'a", L"sb", inserted);
    // The copy's key is larger than the key of the row it was copied from.
    EXPECT_GT(copy, inserted);
    EXPECT_EQ(db.repository.Query("SELECT smt_parent_obj_key, smt_table_name, smt_short_name, smt_description, "
                                  "smt_build_key, smt_update_key, smt_gen_spec, smt_where, smt_doc_1 FROM "
                                  "qv_source_mapping_tab WHERE smt_source_mapping_key = "
                                  + std::to_string(copy)),
              "100|src'a|sb|Desc|0|0|g|w|it's");
    // Restores version 2 of mapping 7 as a new header under parent 200; its description and doc_16
    // come from the qv_source_mapping_tab_v row, not from the live header.
    const std::int32_t fromVersion = headers.CopyMappingFromVersion(200, L"restored", L"r", 7, 2);
    EXPECT_EQ(db.repository.Query("SELECT smt_description, smt_doc_16 FROM qv_source_mapping_tab WHERE "
                                  "smt_source_mapping_key = "
                                  + std::to_string(fromVersion)),
              "Old description|sixteen");

    // A copy of nothing writes nothing and says so, also where the parent already has that table name.
    const std::string before = Count("qv_source_mapping_tab");
    // Source 999 does not exist, so -1 comes back; parent 200 already holds 'src'a', written here
    // in upper case.
    EXPECT_EQ(headers.CopyMapping(200, L"SRC'A", L"x", 999), -1);
    // Mapping 7 has no version 3, and parent 100 already holds 'src'a' from the copy above.
    EXPECT_EQ(headers.CopyMappingFromVersion(100, L"src'a", L"x", 7, 3), -1);
    // Neither failed copy added a header row.
    EXPECT_EQ(Count("qv_source_mapping_tab"), before);

    // The short form leaves the description empty and both keys 0, and stores doc_16 as a value
    // rather than NULL, so IS NULL reads back false.
    const std::int32_t defaults = headers.InsertWithDefaults(200, L"plain", L"p");
    EXPECT_EQ(db.repository.Query("SELECT smt_description, smt_build_key, smt_update_key, smt_doc_16 IS NULL FROM "
                                  "qv_source_mapping_tab WHERE smt_source_mapping_key = "
                                  + std::to_string(defaults)),
              "|0|0|f");
}

TEST_F(SourceMappingRepositoryTest, QueriesFindHeadersByKeyNameAndParent)
{
    AddMappings();
    // Only mapping 7 has this table name; mapping 8's is 'Other'.
    EXPECT_EQ(Keys(headers.GetByTableName(L"DIM_CUSTOMER_SRC")), std::vector<std::int32_t>{7});
    // The short name is stored as 'oth' and found with 'OTH', so this lookup ignores case.
    EXPECT_EQ(Keys(headers.GetByShortName(L"OTH")), std::vector<std::int32_t>{8});
    // Both mappings hang under parent 200; its object name matches only in the case it is stored
    // in, as the next line shows.
    EXPECT_EQ(Keys(headers.GetByParentObjectName(L"dim_customer")), (std::vector<std::int32_t>{7, 8}));
    EXPECT_TRUE(headers.GetByParentObjectName(L"DIM_CUSTOMER").IsEmpty()) << "the parent's name matches exactly";
    // 'other' finds mapping 8, stored as 'Other', so the name part of this lookup ignores case.
    EXPECT_EQ(Keys(headers.GetByParentAndTableName(200, L"other")), std::vector<std::int32_t>{8});
    // Parent 100 has no mappings yet, so the list yields only those of 200.
    EXPECT_EQ(Keys(headers.GetByParentObjKeys({100, 200})), (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(Keys(headers.GetAll()), (std::vector<std::int32_t>{7, 8}));
    // Counts headers per parent: 2 for 200 and 0 for a parent without any.
    EXPECT_EQ(headers.CountByParentObjKey(200), 2);
    EXPECT_EQ(headers.CountByParentObjKey(100), 0);

    {
        // rows stays in this scope because row refers into it; the braces end both before the next
        // step.
        auto rows = headers.GetByKey(8);
        SourceMappingTabTableRow& row = *rows.begin();
        EXPECT_EQ(Text(row.smt_table_name), L"Other");
        EXPECT_EQ(Text(row.smt_where), L"w > 1");
        // AddMappings gave mapping 8 no doc_16, so the column holds NULL.
        EXPECT_TRUE(row.smt_doc_16.IsNull());
    }

    // Names in use: the index of each candidate once per mapping that uses it.
    db.repository.Execute("UPDATE qv_source_mapping_tab SET smt_short_name = 'C'");
    std::vector<std::int32_t> used;
    // The candidates are "a", "b'" and "c", with indices 0 to 2. Only "c" matches the stored 'C',
    // and it does so once for each of the two mappings, so the result is {2, 2}. The quote in "b'"
    // must not break the query.
    for (auto& row : headers.FindUsedShortNames({L"a", L"b'", L"c"}))
        used.push_back(row.source_mapping_array_index.GetValue());
    EXPECT_EQ(used, (std::vector<std::int32_t>{2, 2}));
    // No header uses the table name 'none', so the set is empty.
    EXPECT_TRUE(headers.FindUsedTableNames({L"none"}).IsEmpty());

    // Projects and groups of the parent.
    db.repository.Execute("INSERT INTO qv_obj_project (op_project_key, op_description) VALUES (1, 'Sales''s');"
                          "INSERT INTO qv_obj_pro_map (opm_project_key, opm_obj_key) VALUES (1, 200);"
                          "INSERT INTO qv_obj_group (og_group_key, og_description) VALUES (4, 'Warehouse');"
                          "INSERT INTO qv_pro_gro_map (pgm_group_key, pgm_project_key) VALUES (4, 1);");
    // Project 1 is linked to object 200 and group 4 to project 1. Both descriptions match ignoring
    // case, with the quote doubled, and each returns the two mappings of parent 200.
    EXPECT_EQ(Keys(headers.GetByProjectDescription(L"SALES'S")), (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(Keys(headers.GetByGroupDescription(L"warehouse")), (std::vector<std::int32_t>{7, 8}));
}

TEST_F(SourceMappingRepositoryTest, OrphansAreFoundAfterTheirOwnerGoes)
{
    AddMappings();
    // Removes parent object 200 and mapping 7's header but leaves mapping 7's attribute and
    // extended rows in place.
    db.repository.Execute("DELETE FROM qv_obj_object WHERE oo_obj_key = 200;"
                          "DELETE FROM qv_source_mapping_tab WHERE smt_source_mapping_key = 7;");
    // Mapping 8 keeps its header while its parent is gone, so it is the only orphan header.
    EXPECT_EQ(Keys(headers.GetOrphans()), std::vector<std::int32_t>{8});
    // Mapping 7's attribute and extended rows outlived their header, so each orphan list holds key
    // 7 only.
    std::vector<std::int32_t> att;
    for (auto& row : headers.GetOrphanAttRows())
        att.push_back(row.sma_source_mapping_key.GetValue());
    EXPECT_EQ(att, std::vector<std::int32_t>{7});
    std::vector<std::int32_t> xat;
    for (auto& row : headers.GetOrphanXatRows())
        xat.push_back(row.smx_source_mapping_key.GetValue());
    EXPECT_EQ(xat, std::vector<std::int32_t>{7});
}

TEST_F(SourceMappingRepositoryTest, UpdatesSayWhetherTheHeaderExists)
{
    AddMappings();
    SourceMappingDocs docs;
    // docs[15] is the sixteenth document, read back as smt_doc_16.
    docs[15] = L"last";
    EXPECT_TRUE(headers.UpdateByKey(8, 100, L"renamed", L"r'n", L"d", 1, 2, L"a", docs));
    // Parent, names and build key take the new values, while smt_gen_spec and smt_where keep what
    // AddMappings stored, so this update leaves those two columns alone.
    EXPECT_EQ(db.repository.Query("SELECT smt_parent_obj_key, smt_table_name, smt_short_name, smt_build_key, "
                                  "smt_gen_spec, smt_where, smt_doc_1, smt_doc_16 FROM qv_source_mapping_tab WHERE "
                                  "smt_source_mapping_key = 8"),
              "100|renamed|r'n|1|gen|w > 1||last");
    // No header 999, so the update reports false instead of throwing.
    EXPECT_FALSE(headers.UpdateByKey(999, 100, L"x", L"x", L"", 0, 0, L"", {}));
    // std::nullopt keeps the build key at 1 from the update above, and only the update key becomes
    // 9.
    EXPECT_TRUE(headers.UpdateBuildKeyAndUpdateKey(8, std::nullopt, 9));
    EXPECT_EQ(db.repository.Query("SELECT smt_build_key, smt_update_key FROM qv_source_mapping_tab WHERE "
                                  "smt_source_mapping_key = 8"),
              "1|9");
    // A missing header gives false even when both keys are given.
    EXPECT_FALSE(headers.UpdateBuildKeyAndUpdateKey(999, 1, 1));
}

TEST_F(SourceMappingRepositoryTest, DeleteTakesTheWholeMappingAndNoOther)
{
    AddMappings();
    headers.DeleteWithAttributes(7);
    // One query sums the four counts for key 7, so "0" means that every one of the four tables
    // lost its rows for that key.
    EXPECT_EQ(db.repository.Query("SELECT (SELECT count(*) FROM qv_source_mapping_tab WHERE smt_source_mapping_key = 7)"
                                  " + (SELECT count(*) FROM qv_source_mapping_att WHERE sma_source_mapping_key = 7)"
                                  " + (SELECT count(*) FROM qv_source_mapping_xat WHERE smx_source_mapping_key = 7)"
                                  " + (SELECT count(*) FROM qv_source_mapping_col WHERE smc_source_mapping_key = 7)"),
              "0");
    // Mapping 8's column row and header survive the delete of mapping 7.
    EXPECT_EQ(Count("qv_source_mapping_col"), "1");
    EXPECT_EQ(Count("qv_source_mapping_tab"), "1");
    // The other mapping's column row goes with its header.
    headers.DeleteWithAttributes(8);
    EXPECT_EQ(Count("qv_source_mapping_col"), "0");
}

TEST_F(SourceMappingRepositoryTest, AttributeRowsAreCopiedAndInserted)
{
    AddMappings();
    // Both attribute tables share the fixture's statement, so their writes reach the repository
    // that the queries read.
    SourceMappingAttTable att(RepositoryStatement::Texts(), db.statement);
    SourceMappingXatTable xat(RepositoryStatement::Texts(), db.statement);
    // Copies mapping 7's live attribute row under key 8.
    att.CopyToMapping(8, 7);
    // Key 9 receives the version 2 row of mapping 7, which holds only a build parameter.
    att.CopyFromVersion(9, 7, 2);
    // Key 10 gets nothing, because source 999 and version 3 do not exist, and neither call throws.
    att.CopyToMapping(10, 999);
    att.CopyFromVersion(10, 7, 3);
    // Rows are ordered by key: 8 repeats 7's values, 9 holds only the versioned build parameter,
    // and there is no row for 10.
    EXPECT_EQ(db.repository.Query("SELECT sma_source_mapping_key, sma_autoadd_proc, sma_build_parameter, "
                                  "sma_update_template_key FROM qv_source_mapping_att ORDER BY 1"),
              "7|proc||5\n8|proc||5\n9||versioned|");
    // Eleven texts come first, then two optional keys. The first text lands in
    // sma_gen_spec_extend_1, std::nullopt leaves sma_update_template_key NULL, and 12 fills
    // sma_custom_template_key.
    att.Insert(11, L"don't", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", std::nullopt, 12);
    {
        auto rows = att.GetByMappingKey(11);
        SourceMappingAttTableRow& row = *rows.begin();
        EXPECT_EQ(Text(row.sma_gen_spec_extend_1), L"don't");
        // A NULL column is recognised by its indicator, SQL_NULL_DATA, not by its value.
        EXPECT_EQ(*row.sma_update_template_key.GetIndicator(), SQL_NULL_DATA);
        EXPECT_EQ(row.sma_custom_template_key.GetValue(), 12);
    }

    xat.CopyToMapping(8, 7);
    // The six texts follow column order: the custom gen spec and its two extensions, then the
    // custom where and its two.
    xat.Insert(12, L"s'", L"", L"", L"w", L"", L"e2");
    {
        auto rows = xat.GetByMappingKey(8);
        // The copy carried mapping 7's custom where over to mapping 8.
        EXPECT_EQ(Text(rows.begin()->smx_custom_where), L"x = 1");
    }
    auto rows = xat.GetByMappingKey(12);
    EXPECT_EQ(Text(rows.begin()->smx_custom_gen_spec), L"s'");
    EXPECT_EQ(Text(rows.begin()->smx_custom_where_extend_2), L"e2");
}

TEST_F(SourceMappingRepositoryTest, LongestWhereClauseReadsBackWhole)
{
    // The expected text matches what repeat('w', 12000) stores.
    const std::wstring where(12000, L'w');
    // Sets the where clause of every header, mapping 7 included.
    db.repository.Execute("UPDATE qv_source_mapping_tab SET smt_where = repeat('w', 12000)");
    auto rows = headers.GetByKey(7);
    // GetByKey must return all 12000 characters, not a cut-off prefix.
    EXPECT_EQ(Text(rows.begin()->smt_where), where);
}

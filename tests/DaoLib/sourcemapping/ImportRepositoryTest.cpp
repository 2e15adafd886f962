/*
 * Runs the source-mapping import against a live repository and checks, by reading the written rows
 * back, that names in imported rows are resolved to object and column keys. Before each test the
 * fixture seeds named objects and dimension columns. An InsertImportedSourceMappingsJoin built
 * with Teradata texts then writes through the fixture's own statement. Query returns rows
 * separated by newlines and columns by bars, with booleans as t and NULL as an empty field, so
 * each expectation is a single string.
 */
#include "../connections/RepositoryStatement.h"
#include "DaoLib/core/ColumnValues.h"
#include "DaoLib/sourcemapping/InsertImportedSourceMappingsJoin.h"
#include "platform/ProcessLocale.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Wraps SetColumnText so each test line writes one wide text into one column buffer of an imported
// row.
void Set(Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column, const std::wstring& text)
{
    SetColumnText(column, text, 4000);
}

class ImportRepositoryTest : public testing::Test
{
protected:
    // Runs once for the whole suite, before any fixture is built, so every test runs under the
    // process locale.
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    // Procedures and templates named in capitals and with a quote, a column of the dimension 200 with a quote
    // in its name, and a column "city" of another dimension only.
    void SetUp() override
    {
        // The seeded names differ in case from what the tests pass, and two carry a doubled quote,
        // so a match proves both the case-insensitive look-up and the quote escaping.
        db.repository.Execute(
            "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (500, 'BUILD_PROC', 14), "
            "(501, 'O''Proc', 14), (600, 'UPDATE_TEM', 16), (601, 'O''Tem', 16), (201, 'dim_other', 6);"
            "INSERT INTO qv_dim_col (dc_obj_key, dc_col_key, dc_col_name) VALUES (200, 4, 'it''s'), "
            "(201, 9, 'city');");
    }

    // Passes the SQL straight to the repository and returns its rows as one bar- and
    // newline-separated string.
    std::string Query(const std::string& sql) const { return db.repository.Query(sql); }

    // Declared before import, because members are built in declaration order and import's
    // initialiser reads db.statement.
    RepositoryStatement db{"ImportRepositoryTest"};
    // Shares the fixture's statement, so its inserts land in the same repository that Query reads.
    InsertImportedSourceMappingsJoin import{RepositoryContext(RepositoryStatement::Texts(), DatabaseTeradata),
                                            db.statement};
};
} // namespace

TEST_F(ImportRepositoryTest, HeadersFindTheirProceduresByName)
{
    // Default-built, so every field not set below stays NULL, as the description and where clause
    // show.
    ImportedSourceMappingTabRow row;
    Set(row.table_name, L"imp'src");
    Set(row.short_name, L"imp");
    Set(row.build_procedure_name, L"build_proc");
    // Lower case and a quote still find 'O''Proc'; the expected build and update keys 500 and 501
    // show both look-ups succeeded.
    Set(row.update_procedure_name, L"o'proc");
    Set(row.gen_spec, L"g'1");
    Set(row.docs[15], L"d16");
    const std::int32_t key = import.InsertTab(200, row);
    EXPECT_GE(key, 1000);
    // The description and where clause were NULL in the row and are written as empty texts.
    EXPECT_EQ(Query("SELECT smt_parent_obj_key, smt_table_name, smt_description = '', smt_build_key, smt_update_key, "
                    "smt_gen_spec, smt_where = '', smt_doc_1 = '', smt_doc_16 FROM qv_source_mapping_tab WHERE "
                    "smt_source_mapping_key = "
                    + std::to_string(key)),
              "200|imp'src|t|500|501|g'1|t|t|d16");

    // A name no object carries, and a name left NULL, find nothing.
    Set(row.build_procedure_name, L"nobody");
    // Resetting the column to its default makes it NULL again; the import looks a NULL name up as
    // an empty name, which no object carries.
    row.update_procedure_name = {};
    const std::int32_t second = import.InsertTab(200, row);
    EXPECT_EQ(Query("SELECT smt_build_key IS NULL, smt_update_key IS NULL FROM qv_source_mapping_tab WHERE "
                    "smt_source_mapping_key = "
                    + std::to_string(second)),
              "t|t");
}

TEST_F(ImportRepositoryTest, AttributesFindTheirTemplatesByName)
{
    ImportedSourceMappingAttRow att;
    Set(att.gen_spec_extend_1, L"e'1");
    Set(att.autoadd_5, L"a5");
    Set(att.autoadd_proc, L"proc");
    // Mixed-case 'Update_Tem' and 'o'TEM' resolve to the seeded 600 and 601.
    Set(att.update_template_name, L"Update_Tem");
    Set(att.custom_template_name, L"o'TEM");
    import.InsertAtt(7, att);
    // The same row again under mapping key 8, with only the update template changed to an unknown
    // name, so the second row differs solely in that key, which reads back as an empty field.
    Set(att.update_template_name, L"nobody");
    import.InsertAtt(8, att);
    EXPECT_EQ(Query("SELECT sma_source_mapping_key, sma_gen_spec_extend_1, sma_gen_spec_extend_2 = '', sma_autoadd_5, "
                    "sma_autoadd_proc, sma_update_template_key, sma_custom_template_key FROM qv_source_mapping_att "
                    "ORDER BY 1"),
              "7|e'1|t|a5|proc|600|601\n8|e'1|t|a5|proc||601");

    ImportedSourceMappingXatRow xat;
    Set(xat.custom_gen_spec, L"c'g");
    // Only two of the six texts are set; the other four must come back as empty texts, as the ''
    // comparisons check.
    Set(xat.custom_where_extend_2, L"w6");
    import.InsertXat(7, xat);
    EXPECT_EQ(Query("SELECT smx_source_mapping_key, smx_custom_gen_spec, smx_custom_gen_spec_extend_1 = '', "
                    "smx_custom_where = '', smx_custom_where_extend_2 FROM qv_source_mapping_xat"),
              "7|c'g|t|t|w6");
}

TEST_F(ImportRepositoryTest, ColumnsFindTheirParentColumnByName)
{
    // Column rows are keyed by parent column in this repository; to see what the import writes where a name
    // finds no column, this copy lets the key be NULL.
    db.repository.Execute("ALTER TABLE qv_source_mapping_col DROP CONSTRAINT qv_source_mapping_col_pkey;"
                          "ALTER TABLE qv_source_mapping_col ALTER COLUMN smc_parent_col_key DROP NOT NULL;"
                          "INSERT INTO qv_source_mapping_tab (smt_source_mapping_key, smt_parent_obj_key, "
                          "smt_table_name) VALUES (9, 200, 'imported')");
    ImportedSourceMappingColRow row;
    Set(row.src_table, L"src'tab");
    Set(row.join_flag, L"Y");
    Set(row.docs[15], L"d16");
    // Reuses one row and changes only the two names, so each written column row differs only in
    // the parent column the import resolves.
    const auto insert = [&](std::int32_t mappingKey, const std::wstring& parentColumn, const std::wstring& column) {
        Set(row.parent_column_name, parentColumn);
        Set(row.src_column, column);
        import.InsertCol(mappingKey, 6, row);
    };
    // Upper case still finds column 2 of the header's parent 200, because names are compared
    // case-insensitively.
    insert(9, L"CUSTOMER_ID", L"any case");
    insert(9, L"it's", L"a quote");
    insert(9, L"nowhere", L"no such column");
    // 'city' exists, but under object 201, and the look-up joins through the header's parent 200,
    // so it finds nothing.
    insert(9, L"city", L"a column of another parent");
    // Mapping 99 has no header row, so the join finds no parent and the key is NULL.
    insert(99, L"name", L"a mapping without header");
    // COLLATE "C" sorts by bytes, so the space after 'a' puts the three 'a ...' texts before 'any
    // case' whatever the database locale.
    EXPECT_EQ(Query("SELECT smc_source_mapping_key, smc_src_column, smc_parent_col_key FROM qv_source_mapping_col "
                    "WHERE smc_source_mapping_key IN (9, 99) ORDER BY smc_src_column COLLATE \"C\""),
              "9|a column of another parent|\n99|a mapping without header|\n9|a quote|4\n9|any case|2\n"
              "9|no such column|");
    // The texts of the row: NULL ones written as empty texts.
    EXPECT_EQ(Query("SELECT DISTINCT smc_src_table, smc_transform_type = '', smc_join_flag, smc_doc_1 = '', "
                    "smc_doc_16 FROM qv_source_mapping_col WHERE smc_source_mapping_key IN (9, 99)"),
              "src'tab|t|Y|t|d16");
}

/*
 * Checks the exact SQL that InsertImportedSourceMappingsJoin writes for a header, attribute,
 * extra-attribute and column row on each supported repository database. It uses a
 * RecordingStatement, which keeps each SQL text and feeds queued rows back as results. Names are
 * sent as UPPER look-up subqueries instead of keys, quotes in texts are doubled, and NULL texts
 * become ''. Compile-time concepts assert that the table classes have no callable insert that
 * takes raw SQL key expressions. A second test shows that an unsupported database, an unknown
 * object type or an indicator without a buffer each throws before any text is recorded.
 */
#include "../RecordingStatement.h"
#include "DaoLib/core/ColumnValues.h"
#include "DaoLib/sourcemapping/InsertImportedSourceMappingsJoin.h"
#include "InsertColumnLists.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// The column table's list begins with its two keys, followed by the shared text columns.
const std::wstring ColColumns = L"smc_source_mapping_key, smc_parent_col_key, " + ColumnTextColumns;

void Set(Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column, const std::wstring& text)
{
    SetColumnText(column, text, 4000);
}

// The look-up of an object's key by its name, written as a quoted literal.
std::wstring ObjectKey(const std::wstring& prefix, const std::wstring& quotedName)
{
    // Both sides go through UPPER, so a name of any case matches; the name arrives already quoted,
    // so 'Build''Proc' is spliced in as it stands.
    return L"(SELECT oo_obj_key FROM " + prefix + L"qv_obj_object WHERE UPPER(oo_name) = UPPER(" + quotedName + L"))";
}

// Rows with a quote in a name and in a text, and NULL texts between them.
struct ImportedRows
{
    ImportedRows()
    {
        Set(tab.table_name, L"o't");
        Set(tab.short_name, L"s");
        Set(tab.build_procedure_name, L"Build'Proc");
        Set(tab.gen_spec, L"g");
        Set(tab.where_clause, L"w");
        Set(tab.attributes, L"a");
        // docs[0] and docs[15] are the first and last document texts; the 14 between stay NULL and
        // appear as Empties(14) in the expected header.
        Set(tab.docs[0], L"d'1");
        Set(tab.docs[15], L"d16");
        Set(att.gen_spec_extend_1, L"e'1");
        Set(att.autoadd_proc, L"proc");
        // The update template is set and the custom template left NULL, so the expectation has one
        // real look-up and one on ''.
        Set(att.update_template_name, L"Upd'Tem");
        Set(xat.custom_gen_spec, L"c'g");
        Set(xat.custom_where_extend_2, L"w6");
        Set(col.parent_column_name, L"it's");
        Set(col.src_table, L"src");
        Set(col.join_flag, L"Y");
        Set(col.docs[15], L"d16");
    }

    ImportedSourceMappingTabRow tab;
    ImportedSourceMappingAttRow att;
    ImportedSourceMappingXatRow xat;
    ImportedSourceMappingColRow col;
};

// The raw forms that write a caller's text as SQL are the import's alone.
template <typename Table>
concept HeaderKeysAsText = requires(Table& table, const std::wstring& text, const SourceMappingDocs& docs)
{
    // Each concept below is false when the member is missing or inaccessible, because access
    // checks are part of a requires-expression's substitution.
    table.InsertWithKeyExpressions(1, text, text, text, text, text, text, text, text, docs);
};
template <typename Table>
concept TemplateKeysAsText = requires(Table& table, const std::wstring& text)
{
    table.InsertWithTemplateKeyExpressions(1, text, text, text, text, text, text, text, text, text, text, text, text,
                                           text);
};
template <typename Table>
concept PublicInsertTakesTextKeys = requires(Table& table, const std::wstring& text)
{
    table.Insert(1, text, text, text, text, text, text, text, text, text, text, text, text, text);
};
template <typename Table>
concept ParentColumnAsText = requires(Table& table, const std::wstring& text, const SourceMappingColumnTexts& texts)
{
    table.InsertWithParentColExpression(1, text, texts);
};
// Each assert breaks the build if the table type gains a callable member of that shape.
static_assert(!HeaderKeysAsText<SourceMappingTabTable>);
static_assert(!TemplateKeysAsText<SourceMappingAttTable>);
static_assert(!PublicInsertTakesTextKeys<SourceMappingAttTable>);
static_assert(!ParentColumnAsText<SourceMappingColTable>);
} // namespace

TEST(ImportTextTest, EveryOperationOnEveryRepositoryDatabase)
{
    struct Case
    {
        DatabaseType type;
        std::wstring prefix;
        std::wstring terminator;
        // The header's insert with its read-back of the new key.
        std::vector<std::wstring> header;
    };
    // The value list after the key, for the databases that assign the key in the insert: parent 7,
    // the doubled-quote name, '' for the NULL description, two procedure look-ups (the second on
    // '' for the NULL update name), then 'd''1', 14 empty docs and 'd16'.
    const auto values = [](const std::wstring& p) {
        return L"7, 'o''t', 's', '', " + ObjectKey(p, L"'Build''Proc'") + L", " + ObjectKey(p, L"''")
               + L", 'g', 'w', 'a', 'd''1'" + Empties(14) + L", 'd16'";
    };
    // Teradata inserts NULL for the key inside a locked write transaction and reads the key back
    // by parent and table name; SQL Server captures it with OUTPUT into a table variable; Db2
    // selects it from FINAL TABLE; Oracle takes nextval, then currval, and has no terminator.
    const std::vector<Case> cases{
        {DatabaseTeradata,
         L"dwh.",
         L";",
         {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_source_mapping_tab FOR WRITE;",
          L"INSERT INTO dwh.qv_source_mapping_tab (smt_source_mapping_key, " + HeaderInsertColumns
              + L") VALUES (NULL, 7, 'o''t', 's', '', (SELECT oo_obj_key FROM dwh.qv_obj_object WHERE UPPER(oo_name) = "
                L"UPPER('Build''Proc')), (SELECT oo_obj_key FROM dwh.qv_obj_object WHERE UPPER(oo_name) = UPPER('')), "
                L"'g', 'w', 'a', 'd''1'"
              + Empties(14) + L", 'd16');",
          L"SELECT smt_source_mapping_key FROM dwh.qv_source_mapping_tab WHERE smt_parent_obj_key = 7 AND "
          L"UPPER(smt_table_name) = UPPER('o''t');",
          L"END TRANSACTION;"}},
        {DatabaseSqlServer,
         L"dbo.",
         L";",
         {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_source_mapping_tab ("
          + HeaderInsertColumns + L") OUTPUT INSERTED.smt_source_mapping_key INTO @keys VALUES (" + values(L"dbo.")
          + L");\nSET NOCOUNT OFF;\nSELECT k FROM @keys;"}},
        {DatabaseDb2,
         L"DWH.",
         L";",
         {L"SELECT smt_source_mapping_key FROM FINAL TABLE (INSERT INTO DWH.qv_source_mapping_tab ("
          + HeaderInsertColumns + L") VALUES (" + values(L"DWH.") + L"));"}},
        {DatabaseOracle,
         L"dw.",
         L"",
         {L"INSERT INTO dw.qv_source_mapping_tab (smt_source_mapping_key, " + HeaderInsertColumns
              + L") VALUES (dw.qv_source_mapping_tab_seq.nextval, " + values(L"dw.") + L")",
          L"SELECT dw.qv_source_mapping_tab_seq.currval FROM dual"}},
    };
    for (const Case& c : cases)
    {
        // On failure, prints the database type as a number so the failing case can be identified.
        SCOPED_TRACE(static_cast<int>(c.type));
        const std::wstring& p = c.prefix;
        std::vector<std::wstring> expected = c.header;
        // The attribute inserts end without a terminator on every database; the column insert with it.
        expected.push_back(L"INSERT INTO " + p + L"qv_source_mapping_att (" + AttColumns + L") VALUES (9, 'e''1'"
                           + Empties(9) + L", 'proc', " + ObjectKey(p, L"'Upd''Tem'") + L", " + ObjectKey(p, L"''")
                           + L")");
        // The four texts between custom_gen_spec and custom_where_extend_2 were NULL, hence four
        // ''.
        expected.push_back(L"INSERT INTO " + p + L"qv_source_mapping_xat (" + XatColumns
                           + L") VALUES (9, 'c''g', '', '', '', '', 'w6')");
        // The parent column is found through the mapping's header: among the dimension columns of
        // the object that header 9 names as parent, matched case-insensitively; Empties(4) and
        // Empties(18) fill the NULL texts around 'src', 'Y' and 'd16'.
        expected.push_back(L"INSERT INTO " + p + L"qv_source_mapping_col (" + ColColumns + L") VALUES (9, (SELECT "
                           + L"dc_col_key FROM " + p + L"qv_dim_col JOIN " + p
                           + L"qv_source_mapping_tab ON dc_obj_key = smt_parent_obj_key WHERE "
                           + L"smt_source_mapping_key = 9 AND UPPER(dc_col_name) = UPPER('it''s')), 'src'" + Empties(4)
                           + L", 'Y'" + Empties(18) + L", 'd16')" + c.terminator);

        auto statement = std::make_shared<RecordingStatement>();
        // The one queued row is read back as the header's new key, so the first InsertTab returns
        // 41.
        statement->rows = {41};
        InsertImportedSourceMappingsJoin import({p, c.terminator, c.type}, statement);
        const ImportedRows rows;
        EXPECT_EQ(import.InsertTab(7, rows.tab), 41);
        import.InsertAtt(9, rows.att);
        import.InsertXat(9, rows.xat);
        import.InsertCol(9, 6, rows.col);
        EXPECT_EQ(statement->texts, expected);
        // With the queue used up, a second header insert finds no key and returns -1.
        EXPECT_EQ(import.InsertTab(7, rows.tab), -1) << "no key read back";
        EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the operation";
    }
}

TEST(ImportTextTest, NothingIsSentForAnUnknownTypeOrAnUnreadableText)
{
    auto statement = std::make_shared<RecordingStatement>();
    EXPECT_EQ(ErrorOf([&] {
                  // DatabaseLocal is not among the repository types the import accepts, so
                  // construction throws.
                  InsertImportedSourceMappingsJoin({L"dwh.", L";", DatabaseLocal}, statement);
              }),
              "Unsupported metadata repository type");
    EXPECT_EQ(statement.use_count(), 1) << "no table is left holding the statement";

    InsertImportedSourceMappingsJoin import({L"dwh.", L";", DatabaseTeradata}, statement);
    ImportedRows rows;
    // InsertCol rejects object type 1, while the previous test shows it accepts 6.
    EXPECT_EQ(ErrorOf([&] { import.InsertCol(9, 1, rows.col); }),
              "Unknown object type in GetMetaColTableNameAndColumnPrefix()");

    // A text column marked as holding a value but without a buffer.
    *rows.tab.update_procedure_name.GetIndicator() = 2;
    *rows.att.custom_template_name.GetIndicator() = 2;
    *rows.xat.custom_where.GetIndicator() = 2;
    *rows.col.transform_code.GetIndicator() = 2;
    // Each insert throws std::logic_error on such a column before it writes any SQL.
    EXPECT_THROW(import.InsertTab(7, rows.tab), std::logic_error);
    EXPECT_THROW(import.InsertAtt(9, rows.att), std::logic_error);
    EXPECT_THROW(import.InsertXat(9, rows.xat), std::logic_error);
    EXPECT_THROW(import.InsertCol(9, 6, rows.col), std::logic_error);
    // Still empty after every failure above, so each check runs before anything is sent.
    EXPECT_TRUE(statement->texts.empty());
}

/*
 * Runs the stage table classes against a fresh repository per test and checks their effect with
 * direct SQL through repository->Query. Query returns rows joined by newlines and columns by '|',
 * with true shown as t. Several tests first seed rows with repository->Execute. Each then writes
 * through one class and reads back through that class or plain SQL. Together they cover NULL
 * versus empty text, doubled quotes, case-insensitive names, returned keys, and whether an update
 * or delete reports a match.
 */
#include "ApplicationObjectRows.h"
#include "DaoLib/stage/ApplicationObjectTableTeradata.h"
#include "DaoLib/stage/DbcTargetTableTeradata.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableTeradata.h"
#include "DaoLib/stage/StageColNames.h"
#include "DaoLib/stage/StageColSourceTables.h"
#include "DaoLib/stage/StageColTableTeradata.h"
#include "DaoLib/stage/StageTabKeys.h"
#include "DaoLib/stage/StageTabTable.h"
#include "DaoLib/stage/TableAttributesTable.h"
#include "DaoLib/stage/TableAttributesVTable.h"
#include "DaoLib/stage/TableJoinsTable.h"
#include "DaoLib/stage/TableSpaceTable.h"
#include "MappingRows.h"
#include "RepositoryStatement.h"
#include "StageTabValues.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// An empty subclass, so these tests run under their own suite name on the shared fixture.
class StageRepositoryTest : public RepositoryStatementTest
{
};
} // namespace

TEST_F(StageRepositoryTest, AttributeRowsAreWrittenReadAndDeleted)
{
    TableAttributesTable table(Texts(), statement);
    // The option arrays are zero-based: ta_text[1] is ta_text_2, ta_text[11] is ta_text_12 and
    // ta_val[0] is ta_val_1.
    ITableAttributesTable::OptionalColumns columns;
    columns.ta_text[1] = L"it's";
    columns.ta_text[11] = std::wstring(4000, L'x');
    // An empty indicator is written as an empty string, not NULL, so ta_ind_1 = '' yields t; the
    // untouched ta_text_1 stays NULL.
    columns.ta_ind[0] = L"";
    columns.ta_val[0] = -5;
    table.Insert(300, L"P", columns);
    EXPECT_EQ(repository->Query("SELECT ta_text_2, ta_ind_1 = '', ta_val_1, length(ta_text_12), ta_text_1 IS NULL "
                                "FROM qv_table_attributes WHERE ta_obj_key = 300 AND ta_type = 'P'"),
              "it's|t|-5|4000|t");

    {
        RowSet<TableAttributesTableRow> rows = table.GetByObjKeyAndType(300, L"P");
        ASSERT_FALSE(rows.IsEmpty());
        TableAttributesTableRow& row = *rows.begin();
        EXPECT_EQ(row.ta_obj_key.GetValue(), 300);
        EXPECT_EQ(Text(row.ta_text_2), L"it's");
        EXPECT_EQ(Text(row.ta_text_12).size(), 4000U);
        EXPECT_EQ(row.ta_val_1.GetValue(), -5);
        EXPECT_TRUE(row.ta_text_1.IsNull());
    }

    ITableAttributesTable::OptionalColumns update;
    update.ta_text[0] = L"first";
    update.ta_val[11] = 12;
    // Sets only ta_text_1 and ta_val_12. SetText1ByObjKeyAndType then overwrites ta_text_1, while
    // ta_text_2 and ta_val_1 keep their inserted values.
    table.UpdateByObjKeyAndType(300, L"P", update);
    table.SetText1ByObjKeyAndType(300, L"P", L"O'Neil");
    EXPECT_EQ(repository->Query("SELECT ta_text_1, ta_text_2, ta_val_1, ta_val_12 FROM qv_table_attributes "
                                "WHERE ta_obj_key = 300"),
              "O'Neil|it's|-5|12");

    table.Insert(300, L"C", {});
    // Deletes by type report whether a row matched: no row of type X exists, but the C row does.
    EXPECT_FALSE(table.DeleteByObjKeyAndType(300, L"X"));
    EXPECT_TRUE(table.DeleteByObjKeyAndType(300, L"C"));
    table.DeleteByObjKey(300);
    EXPECT_TRUE(table.GetByObjKeyAndType(300, L"P").IsEmpty());
    // Deleting an object that has no rows left is no error.
    EXPECT_NO_THROW(table.DeleteByObjKey(300));
}

TEST_F(StageRepositoryTest, GlobalRowIsInsertedThenUpdated)
{
    TableAttributesTable table(Texts(), statement);
    // The first upsert inserts the global row (key 0, type 'M') with only ta_text_10 set.
    table.UpsertGlobalText10(L"ten");
    EXPECT_EQ(repository->Query("SELECT ta_text_10, ta_text_1 IS NULL FROM qv_table_attributes "
                                "WHERE ta_obj_key = 0 AND ta_type = 'M'"),
              "ten|t");
    table.UpsertGlobalAttributes(L"a'", L"b", L"c", L"d", 1, 2, 3, L"Y", L"N", L"Y", L"N", L"6", L"7");
    // The nullopt leaves the sixth indicator at the "6" written by the previous call, as the
    // expected ta_ind_6 shows. The later UpsertGlobalText10 changes ta_text_10 alone.
    table.UpsertGlobalAttributes(L"a", L"b", L"c", L"d", 4, 5, 6, L"N", L"N", L"N", L"N", std::nullopt, L"Y");
    table.UpsertGlobalText10(L"X");
    EXPECT_EQ(repository->Query("SELECT ta_text_1, ta_val_1, ta_ind_1, ta_ind_6, ta_ind_7, ta_text_10 "
                                "FROM qv_table_attributes WHERE ta_obj_key = 0 AND ta_type = 'M'"),
              "a|4|N|6|Y|X");

    // A second global row is an error before anything is written.
    repository->Execute("ALTER TABLE qv_table_attributes DROP CONSTRAINT qv_table_attributes_pkey; "
                        "INSERT INTO qv_table_attributes (ta_obj_key, ta_type) VALUES (0, 'M')");
    EXPECT_EQ(ErrorOf([&] { table.UpsertGlobalText10(L"never"); }),
              "The metadata contains more rows than we expected to find. Try validating the metadata.\n"
              "(RowSet had more than one row)");
    EXPECT_EQ(repository->Query("SELECT count(*) FROM qv_table_attributes WHERE ta_text_10 = 'never'"), "0");
}

TEST_F(StageRepositoryTest, PropertyRowsAreFoundByTheirScopeOnly)
{
    repository->Execute("INSERT INTO qv_table_attributes (ta_obj_key, ta_type, ta_val_1, ta_val_2, ta_val_3) VALUES "
                        "(1, 'N', 5, 0, 0), (2, 'N', 0, 0, 6), (3, 'B', 0, 0, 5)");
    TableAttributesTable table(Texts(), statement);
    // Each scope name matches the key against its own columns and types, so key 5 counts for
    // connection properties but not for column properties.
    EXPECT_TRUE(table.HasPropertyRowsForKey(5, L"ConnectionProperties"));
    EXPECT_FALSE(table.HasPropertyRowsForKey(5, L"ColumnProperties"));
    EXPECT_TRUE(table.HasPropertyRowsForKey(6, L"ColumnProperties"));
    EXPECT_FALSE(table.HasPropertyRowsForKey(6, L"LoadTableProperties"));
    EXPECT_THROW(table.HasPropertyRowsForKey(6, L"Other"), std::invalid_argument);
    EXPECT_TRUE(table.HasPropertyRowsForKey(0, L"LoadTableProperties")) << "the statement is usable after a refusal";
}

TEST_F(StageRepositoryTest, VersionCopiesAreUpdatedOneVersionAndKindAtATime)
{
    repository->Execute("INSERT INTO qv_table_attributes (ta_obj_key, ta_type, ta_text_1, ta_val_1) VALUES "
                        "(400, 'P', 'p', 1), (400, 'C', 'c', 2), (401, 'P', 'other', 3)");
    TableAttributesTable attributes(Texts(), statement);
    // Each call copies every row of object 400, both the P and the C row, as the given version;
    // object 401 is not copied.
    attributes.CopyToVersion(1, 400);
    attributes.CopyToVersion(2, 400);

    TableAttributesVTable versions(Texts(), statement);
    std::vector<std::wstring> copies;
    for (TableAttributesVTableRow& row : versions.GetByObjKey(400))
        copies.push_back(std::to_wstring(row.ta_version_no.GetValue()) + Text(row.ta_type) + Text(row.ta_text_1));
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, (std::vector<std::wstring>{L"1Cc", L"1Pp", L"2Cc", L"2Pp"}));

    std::array<std::wstring, 12> texts;
    texts[0] = L"it's new";
    std::array<std::wstring, 12> inds;
    std::array<std::int32_t, 12> vals{};
    vals[0] = -9;
    // Only the version-2 P copy changes; the expected listing shows that the version-1 copies and
    // the C rows keep their values.
    EXPECT_TRUE(versions.UpdateByObjKey(400, 2, L"P", texts, inds, vals));
    EXPECT_EQ(repository->Query("SELECT ta_version_no || ta_type || ':' || ta_text_1 || ':' || ta_val_1 "
                                "FROM qv_table_attributes_v ORDER BY 1"),
              "1C:c:2\n1P:p:1\n2C:c:2\n2P:it's new:-9");
    // Returns false when no copy matches: version 3 was never made and object 401 was never
    // copied.
    EXPECT_FALSE(versions.UpdateByObjKey(400, 3, L"P", texts, inds, vals));
    EXPECT_FALSE(versions.UpdateByObjKey(401, 1, L"P", texts, inds, vals));

    // One delete removes every version of the object; a second finds nothing and returns false.
    EXPECT_TRUE(versions.DeleteByObjKey(400));
    EXPECT_FALSE(versions.DeleteByObjKey(400));
    EXPECT_TRUE(versions.GetByObjKey(400).IsEmpty());
}

TEST_F(StageRepositoryTest, TableSpaceIsFoundByNameInAnyCase)
{
    repository->Execute("INSERT INTO qv_stage_tab (st_obj_key, st_table_name, st_tablespace) VALUES "
                        "(700, 'STAGE_SALES', 'TS_STAGE'), (701, 'O''STAGE', NULL), (702, 'WIDE', '"
                        + std::string(64, 't') + "')");
    TableSpaceTable table(Texts(), statement);
    // The name is matched without regard to case, and the stored table space is returned as
    // written.
    EXPECT_EQ(table.GetByObjectKindAndTableName(7, L"stage_sales"), L"TS_STAGE");
    EXPECT_EQ(table.GetByObjectKindAndTableName(7, L"o'stage"), L"") << "a NULL table space is present and empty";
    EXPECT_EQ(table.GetByObjectKindAndTableName(7, L"wide"), std::wstring(64, L't'));
    // A missing name or another object kind gives an empty optional. The NULL table space above
    // gives an empty string instead.
    EXPECT_FALSE(table.GetByObjectKindAndTableName(7, L"missing"));
    EXPECT_FALSE(table.GetByObjectKindAndTableName(11, L"stage_sales"));
}

TEST_F(StageRepositoryTest, MappingListIsReplacedWholeOrNotAtAll)
{
    DisabledLoadTypeMappingsTableTeradata table(Texts(), statement);
    EXPECT_TRUE(table.GetAll().IsEmpty());
    // The second call replaces the first list whole. Its three rows get keys -1, -2 and -3 by
    // position, so MappingRow(-1, 0, 0, 0) is stored under key -2.
    table.InsertMany({MappingRow(1, 2, 3, 4), MappingRow(5, 6, 7, 8)});
    table.InsertMany({MappingRow(10, 20, 30, 40), MappingRow(-1, 0, 0, 0), MappingRow(7, 7, 7, 7)});
    const auto stored = [&] {
        return repository->Query("SELECT ta_obj_key || ':' || ta_val_1 || ',' || ta_val_2 || ',' || ta_val_3 || ',' "
                                 "|| ta_val_4 FROM qv_table_attributes WHERE ta_type = 'Y' ORDER BY ta_obj_key DESC");
    };
    EXPECT_EQ(stored(), "-1:10,20,30,40\n-2:-1,0,0,0\n-3:7,7,7,7");
    std::vector<SQLINTEGER> firsts;
    for (DisabledLoadTypeMappingsTableRow& row : table.GetAll())
        firsts.push_back(row.ta_val_1.GetValue());
    std::sort(firsts.begin(), firsts.end());
    EXPECT_EQ(firsts, (std::vector<SQLINTEGER>{-1, 7, 10}));

    // A failing insert leaves the stored list as it was.
    repository->Execute("ALTER TABLE qv_table_attributes ADD CONSTRAINT no_99 CHECK (ta_val_1 IS DISTINCT FROM 99)");
    EXPECT_THROW(table.InsertMany({MappingRow(1, 1, 1, 1), MappingRow(99, 0, 0, 0)}), std::runtime_error);
    EXPECT_EQ(stored(), "-1:10,20,30,40\n-2:-1,0,0,0\n-3:7,7,7,7");

    table.DeleteAll();
    EXPECT_TRUE(table.GetAll().IsEmpty());
    // Only mapping rows are removed; the one row left is of another kind.
    EXPECT_EQ(repository->Query("SELECT count(*) FROM qv_table_attributes"), "1") << "other kinds stay";
}

TEST_F(StageRepositoryTest, StageTableRowsRoundTripAllColumns)
{
    StageTabTable table(Texts(), statement);
    // StageTabValues fills a full set of columns. The reads below show the name stored in lower
    // case, so GetByTableName matches upper-case input.
    EXPECT_TRUE(table.Insert(StageTabValues(5)));
    {
        RowSet<StageTabTableRow> rows = table.GetByTableName(L"STAGE_O'X");
        ASSERT_FALSE(rows.IsEmpty());
        StageTabTableRow& row = *rows.begin();
        EXPECT_EQ(row.st_obj_key.GetValue(), 5);
        EXPECT_EQ(Text(row.st_table_name), L"stage_o'x");
        EXPECT_EQ(Text(row.st_short_name), L"so'x");
        EXPECT_EQ(Text(row.st_description), L"") << "an empty text is stored as such";
        EXPECT_FALSE(row.st_description.IsNull());
        EXPECT_EQ(row.st_created.GetValue().hour, 13);
        EXPECT_TRUE(row.st_updated.GetIndicator() && *row.st_updated.GetIndicator() == SQL_NULL_DATA);
        // The timestamp fraction is in nanoseconds, so 500000000 is half a second kept through the
        // round trip.
        EXPECT_EQ(row.st_dbcreated_dt.GetValue().fraction, 500000000U);
        EXPECT_EQ(row.st_pct_increase.GetValue(), -5);
        EXPECT_EQ(row.st_build_key.GetValue(), 7) << "the caller's build key is written";
        EXPECT_EQ(row.st_update_key.GetValue(), 8) << "the caller's update key is written";
        EXPECT_EQ(Text(row.st_doc_16), std::wstring(4000, L'x'));
        EXPECT_EQ(Text(row.st_data_block_size), L"64K");
        EXPECT_EQ(Text(row.st_indexspace), L"ix");
    }
    EXPECT_EQ(repository->Query("SELECT count(*) FROM qv_stage_tab WHERE st_obj_key = 5 AND st_type_ind = 'S' AND "
                                "st_doc_1 = 'd1' AND st_doc_8 = 'd8' AND st_doc_9 = 'd9' AND st_comments = 'co'"),
              "1");
    // Short-name and type-indicator lookups also ignore case: "SO'X" and "s" find the stored
    // "so'x" and type S.
    EXPECT_FALSE(table.GetByShortName(L"SO'X").IsEmpty());
    EXPECT_FALSE(table.GetByTypeInd(L"s").IsEmpty());
    EXPECT_FALSE(table.GetByUpdateKey(8).IsEmpty());
    EXPECT_TRUE(table.GetByObjKey(6).IsEmpty());
}

TEST_F(StageRepositoryTest, StageTableUpdatesChangeOnlyTheNamedTable)
{
    StageTabTable table(Texts(), statement);
    // Both rows share build key 7; only the second row's table name differs.
    table.Insert(StageTabValues(5));
    auto other = StageTabValues(6);
    other.st_table_name = L"other";
    table.Insert(other);

    auto changed = StageTabValues(5, 100);
    // Only object 5 takes the initial size 100, though object 6 shares its build key.
    EXPECT_TRUE(table.UpdateByBuildKey(changed));
    EXPECT_EQ(repository->Query("SELECT st_obj_key || ':' || st_initial_kb || ':' || st_table_name FROM qv_stage_tab "
                                "WHERE st_build_key = 7 ORDER BY 1"),
              "5:100:stage_o'x\n6:1:other");
    changed.st_table_name = L"OTHER";
    // Renaming to a name another row holds is refused, and the check ignores case, since OTHER
    // differs from other only in case.
    EXPECT_FALSE(table.UpdateByTableName(changed)) << "the name belongs to another stage table";
    EXPECT_FALSE(table.UpdateByObjKey(StageTabValues(9)));
    // The update by update key succeeds and stores the new name in the case given.
    EXPECT_TRUE(table.UpdateByUpdateKey(changed));
    EXPECT_EQ(repository->Query("SELECT st_table_name FROM qv_stage_tab WHERE st_obj_key = 5"), "OTHER");

    // Both rows have the short name so'x, so this delete removes them both. The object-5 delete
    // then finds nothing, and no row keeps build key 7.
    EXPECT_TRUE(table.DeleteByShortName(L"so'x"));
    EXPECT_FALSE(table.DeleteByObjKey(5));
    EXPECT_FALSE(table.DeleteByTableName(L"nothing"));
    EXPECT_TRUE(table.GetByBuildKey(7).IsEmpty());
}

TEST_F(StageRepositoryTest, StageColumnsGetTheKeyOfTheirOwnInsert)
{
    StageColTableTeradata table(Texts(), statement);
    IStageColTable::Values values;
    values.sc_col_name = L"O'Id";
    values.sc_key_type = L"A";
    values.sc_src_table = L"load_customer";
    values.sc_src_column = L"CUSTOMER_ID";
    values.sc_order = 1;
    values.sc_doc_16 = std::wstring(4000, L'd');
    // The Teradata insert reads the key back by object key and column name. The second insert
    // reuses the name, and its distinct key and sc_order 2 show it still got its own row's key.
    const std::int32_t first = table.Insert(700, values);
    // The same name again in the same stage table: the key is still the new row's.
    values.sc_key_type = L"'";
    values.sc_order = 2;
    const std::int32_t second = table.Insert(700, values);
    values.sc_col_name = L"name";
    values.sc_key_type = L"B";
    values.sc_src_column = L"name";
    const std::int32_t third = table.Insert(701, values);
    EXPECT_GE(first, 1000);
    EXPECT_NE(first, second);
    EXPECT_EQ(repository->Query("SELECT sc_order FROM qv_stage_col WHERE sc_col_key = " + std::to_string(second)), "2");

    std::vector<std::int32_t> keys;
    // Key types are matched exactly: only the second row has ', and the third row's B belongs to
    // object 701.
    for (StageColTableRow& row : table.GetByObjKeyAndKeyTypes(700, {L'\'', L'B'}))
        keys.push_back(row.sc_col_key.GetValue());
    EXPECT_EQ(keys, std::vector<std::int32_t>{second});
    EXPECT_TRUE(table.GetByObjKeyAndKeyTypes(700, {}).IsEmpty());
    {
        RowSet<StageColTableRow> rows = table.GetByColKey(first);
        ASSERT_FALSE(rows.IsEmpty());
        EXPECT_EQ(Text(rows.begin()->sc_col_name), L"O'Id");
        EXPECT_EQ(Text(rows.begin()->sc_doc_16).size(), 4000U);
        // An unset display name comes back as an empty string.
        EXPECT_EQ(Text(rows.begin()->sc_display_name), L"");
    }

    values.sc_title = L"changed";
    // The object-key argument does not move the column: it stays with object 701 and only its
    // values change.
    EXPECT_TRUE(table.UpdateByColKey(third, 999, values));
    // No column has key -1, so the update reports false.
    EXPECT_FALSE(table.UpdateByColKey(-1, 701, values));
    EXPECT_EQ(repository->Query("SELECT sc_obj_key || ':' || sc_title FROM qv_stage_col WHERE sc_col_key = "
                                + std::to_string(third)),
              "701:changed")
        << "the column stays with its stage table";

    // True if any listed key matched: -3 does not exist but first does. The second call finds
    // first already gone.
    EXPECT_TRUE(table.DeleteByColKeys({first, -3}));
    EXPECT_FALSE(table.DeleteByColKeys({first}));
    EXPECT_TRUE(table.DeleteByColKeys({}));
    // The second row, with the same name, is still found even though the name is given in another
    // case.
    EXPECT_FALSE(table.GetByObjKeyAndColName(700, L"o'id").IsEmpty());
    EXPECT_TRUE(table.DeleteByObjKey(700));
    // The object delete took the second row, and no other row is named O'Id.
    EXPECT_FALSE(table.DeleteByColName(L"O'Id"));
}

TEST_F(StageRepositoryTest, FixedQueriesOverStageTablesAndColumns)
{
    repository->Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (700, 'stage_customer', 7), "
        "(701, 'LOAD_CUSTOMER', 5); "
        "INSERT INTO qv_stage_tab (st_obj_key, st_table_name) VALUES (700, 'stage_customer'), (702, 'orphan'); "
        "INSERT INTO qv_stage_col (sc_obj_key, sc_col_key, sc_col_name, sc_src_table, sc_src_column) VALUES "
        "(700, 1, 'id', 'load_customer', 'CUST''ID'), (700, 2, 'id2', 'load_customer', 'cust''id'), "
        "(700, 3, 'name', NULL, 'name'), (700, 4, 'x', 'nothing', 'x'), (702, 5, 'id', 'load_customer', 'cust''id')");
    StageColNames names(Texts(), statement);
    std::vector<std::wstring> found;
    // The source column matches in any case within object 700 (rows 1 and 2); row 5 belongs to
    // object 702.
    for (StageColNameRow& row : names.GetBySourceColumn(700, L"Cust'Id"))
        found.push_back(std::to_wstring(row.oo_type_key.GetValue()) + Text(row.oo_name) + L"." + Text(row.sc_col_name));
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::wstring>{L"7stage_customer.id", L"7stage_customer.id2"}));
    EXPECT_TRUE(names.GetBySourceColumn(702, L"cust'id").IsEmpty()) << "no object of that key";

    std::vector<SQLINTEGER> keys;
    for (StageTabKeyRow& row : StageTabKeys(Texts(), statement).GetAll())
        keys.push_back(row.st_obj_key.GetValue());
    std::sort(keys.begin(), keys.end());
    // Both stage tables are listed, including 702, which has no object row.
    EXPECT_EQ(keys, (std::vector<SQLINTEGER>{700, 702}));

    std::vector<std::wstring> sources;
    // Row 3's NULL source table and row 4's 'nothing', which names no object, add no entries.
    for (StageColSourceTableRow& row : StageColSourceTables(Texts(), statement).GetByObjKey(700))
        sources.push_back(Text(row.sc_src_table) + L":" + std::to_wstring(row.oo_type_key.GetValue()));
    std::sort(sources.begin(), sources.end());
    // The demo's load table of that name and the fact table whose name differs only in case.
    EXPECT_EQ(sources, (std::vector<std::wstring>{L"load_customer:5", L"load_customer:8"}));
}

TEST_F(StageRepositoryTest, JoinsAreFoundRepointedAndDeleted)
{
    repository->Execute("INSERT INTO qv_table_joins (tj_join_key, tj_parent_obj_key, tj_parent_obj_type, "
                        "tj_child_obj_key, tj_child_obj_type, tj_options) VALUES "
                        "(2, 0, 8, 200, 6, 'o'), (3, 0, 8, 0, 6, NULL), (4, 200, 8, 100, 6, NULL)");
    TableJoinsTable table(Texts(), statement);
    EXPECT_FALSE(table.IsEmpty());
    std::vector<SQLINTEGER> orphans;
    // Rows 2 and 3, with parent key 0, are returned; row 4, with parent 200, is not.
    for (TableJoinsTableRow& row : table.GetOrphans())
        orphans.push_back(row.tj_join_key.GetValue());
    std::sort(orphans.begin(), orphans.end());
    EXPECT_EQ(orphans, (std::vector<SQLINTEGER>{2, 3}));

    // Sets parent 100 and child column 7; the nullopt leaves child 200 in place, and tj_options is
    // not touched.
    table.UpdateByJoinKey(2, 100, std::nullopt, 0, 7);
    {
        RowSet<TableJoinsTableRow> rows = table.GetByJoinKey(2);
        ASSERT_FALSE(rows.IsEmpty());
        EXPECT_EQ(rows.begin()->tj_parent_obj_key.GetValue(), 100);
        EXPECT_EQ(rows.begin()->tj_child_obj_key.GetValue(), 200);
        EXPECT_EQ(rows.begin()->tj_child_col_key.GetValue(), 7);
        EXPECT_EQ(Text(rows.begin()->tj_options), L"o");
    }
    EXPECT_FALSE(table.GetByChildColKey(7).IsEmpty());

    // Object 100 as a parent of type 8 and as a child of type 6; row 4 has 100 as a child of type 6 too.
    table.DeleteByObjKeyAndObjType(100, 8);
    EXPECT_EQ(repository->Query("SELECT string_agg(tj_join_key::text, ',' ORDER BY tj_join_key) FROM qv_table_joins"),
              "3,4");
    // Row 4 goes with object 100 as a type-6 child, and row 3 with object 0 as a type-8 parent.
    table.DeleteByObjKeyAndObjType(100, 6);
    table.DeleteByObjKeyAndObjType(0, 8);
    EXPECT_TRUE(table.IsEmpty());
}

TEST_F(StageRepositoryTest, TargetsGetTheKeyOfTheirOwnInsert)
{
    // Connection 99 has no targets of the demo.
    DbcTargetTableTeradata table(Texts(), statement);
    IDbcTargetTable::OptionalColumns columns;
    columns.dt_schema = L"it's";
    const std::int32_t first = table.Insert(99, L"O'Target", columns);
    // A second target of the same name: the key is still the new row's.
    const std::int32_t second = table.Insert(99, L"o'target", {});
    // A key of at least 1000 and consecutive keys show that each insert got its own new key,
    // although the two names differ only in case.
    EXPECT_GE(first, 1000);
    EXPECT_EQ(second, first + 1);
    // coalesce is needed because || with a NULL makes the whole line NULL.
    EXPECT_EQ(repository->Query("SELECT dt_name || ':' || coalesce(dt_schema, 'NULL') FROM qv_dbc_target WHERE "
                                "dt_target_key IN ("
                                + std::to_string(first) + ", " + std::to_string(second) + ") ORDER BY dt_target_key"),
              "O'Target:it's\no'target:NULL");

    columns.dt_schema.reset();
    columns.dt_work_url = L"";
    // The empty work URL is stored as an empty string on the second target, distinct from the
    // first target's NULL.
    table.UpdateByTargetKey(second, columns);
    // The old name matches both targets without regard to case, so both become renamed.
    table.RenameByConnectKeyAndName(99, L"O'TARGET", L"renamed");
    std::vector<std::wstring> names;
    for (DbcTargetTableRow& row : table.GetByConnectKey(99))
        names.push_back(Text(row.dt_name) + L"|" + Text(row.dt_work_url) + L"|"
                        + (row.dt_work_url.IsNull() ? L"NULL" : L"set"));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"renamed||NULL", L"renamed||set"}));

    // The upper-case name still deletes both renamed targets.
    table.DeleteByConnectKeyAndName(99, L"RENAMED");
    EXPECT_TRUE(table.GetByConnectKeyAndName(99, L"renamed").IsEmpty());
    EXPECT_NO_THROW(table.DeleteByConnectKey(99));
}

TEST_F(StageRepositoryTest, ApplicationObjectsAreAddedInOneStatement)
{
    ApplicationObjectTableTeradata table(Texts(), statement);
    // The row given no object comes back with an empty value between the colons.
    table.InsertMany({ApplicationObjectRow(1, L"O'Table", L"run"), ApplicationObjectRow(2, std::nullopt, L"drop")});
    // An empty list adds nothing and is no error.
    table.InsertMany({});
    EXPECT_EQ(repository->Query("SELECT ao_app_key || ':' || ao_object || ':' || ao_action FROM qv_app_obj "
                                "ORDER BY ao_app_key"),
              "1:O'Table:run\n2::drop");
}

/*
 * Tests ColumnRelationshipTable by comparing the SQL text each operation sends per dialect, and
 * then by running the operations on the PostgreSQL fixture repository. Tables are built from
 * MakeRepositoryContext over a dialect's FixedRepository. The repository test seeds five rows and
 * reads them back in cr_order. It then updates and deletes by each kind of key, checking both the
 * flag each call returns and the rows left, which it reads with direct SQL.
 */
#include "DaoLib/attributes/ColumnRelationshipTable.h"
#include "AttributesTestSupport.h"

#include <functional>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Column list shared by every read; only the key in the WHERE clause differs between them.
const std::wstring Select = L"SELECT cr_obj_key, cr_col_key, cr_rel_type, cr_order, cr_rel_col_key\n";

struct Case
{
    std::string variant;
    std::string operation;
    std::function<void(IColumnRelationshipTable&)> run;
    std::wstring expected;
};
} // namespace

TEST(ColumnRelationshipTableTest, EachOperationWritesItsText)
{
    // UpdateByColKey takes the column key first and the object key second, so in its case 20 is
    // the column and 99 the object. UpdateByObjKey sets every other column for the given object
    // key.
    const std::vector<Case> cases{
        {"SqlServer", "Insert", [](auto& t) { t.Insert(10, 20, L"m", 3, 21); },
         L"INSERT INTO dbo.qv_column_relationship (cr_obj_key, cr_col_key, cr_rel_type, cr_order, cr_rel_col_key) "
         L"VALUES (10, 20, 'm', 3, 21);"},
        {"Oracle", "Insert", [](auto& t) { t.Insert(10, 20, L"m", 3, 21); },
         L"INSERT INTO dw.qv_column_relationship (cr_obj_key, cr_col_key, cr_rel_type, cr_order, cr_rel_col_key) "
         L"VALUES (10, 20, 'm', 3, 21)"},
        // The relation type is a literal like every other text: its quote is doubled.
        {"Db2", "Insert quote", [](auto& t) { t.Insert(1, 2, L"'", 0, 3); },
         L"INSERT INTO DWH.qv_column_relationship (cr_obj_key, cr_col_key, cr_rel_type, cr_order, cr_rel_col_key) "
         L"VALUES (1, 2, '''', 0, 3);"},
        {"SqlServer", "GetByObjKey", [](auto& t) { t.GetByObjKey(-7); },
         Select + L"FROM dbo.qv_column_relationship\nWHERE cr_obj_key = -7;"},
        {"Teradata", "GetByColKey", [](auto& t) { t.GetByColKey(1000000); },
         Select + L"FROM dwh.qv_column_relationship\nWHERE cr_col_key = 1000000;"},
        {"Oracle", "GetByRelColKey", [](auto& t) { t.GetByRelColKey(5); },
         Select + L"FROM dw.qv_column_relationship\nWHERE cr_rel_col_key = 5"},
        {"SqlServer", "GetByObjKeyColKeyAndRelType", [](auto& t) { t.GetByObjKeyColKeyAndRelType(1, 2, L"#"); },
         Select
             + L"FROM dbo.qv_column_relationship \nWHERE cr_obj_key = 1 AND cr_col_key = 2 AND cr_rel_type = '#' "
               L"ORDER BY cr_order;"},
        {"SqlServer", "UpdateByObjKey", [](auto& t) { (void)t.UpdateByObjKey(1, 2, L"s", 3, 4); },
         L"UPDATE dbo.qv_column_relationship SET     cr_col_key = 2,     cr_rel_type = 's',     cr_order = 3,     "
         L"cr_rel_col_key = 4 WHERE cr_obj_key = 1;"},
        // Limited to its object: column keys of different column tables coincide.
        {"Oracle", "UpdateByColKey", [](auto& t) { (void)t.UpdateByColKey(20, 99, L"s", 3, 4); },
         L"UPDATE dw.qv_column_relationship SET     cr_rel_type = 's',     cr_order = 3,     cr_rel_col_key = 4 "
         L"WHERE cr_col_key = 20 AND cr_obj_key = 99"},
        {"Db2", "UpdateByRelColKey", [](auto& t) { (void)t.UpdateByRelColKey(4, 99, 2, L"s", 3); },
         L"UPDATE DWH.qv_column_relationship SET     cr_col_key = 2,     cr_rel_type = 's',     cr_order = 3 "
         L"WHERE cr_rel_col_key = 4;"},
        {"SqlServer", "DeleteByObjKey", [](auto& t) { (void)t.DeleteByObjKey(1); },
         L"DELETE FROM dbo.qv_column_relationship WHERE cr_obj_key = 1;"},
        {"Teradata", "DeleteByObjKeyAndColKey", [](auto& t) { (void)t.DeleteByObjKeyAndColKey(1, 2); },
         L"DELETE FROM dwh.qv_column_relationship WHERE cr_obj_key = 1 AND cr_col_key = 2;"},
        {"Oracle", "DeleteByRelColKey", [](auto& t) { (void)t.DeleteByRelColKey(4); },
         L"DELETE FROM dw.qv_column_relationship WHERE cr_rel_col_key = 4"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        // DialectRepository returns a static object, so every case of one dialect shares the same
        // settings.
        ColumnRelationshipTable table(MakeRepositoryContext(*DialectRepository(c.variant)), statement);
        c.run(table);
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
    }
}

class ColumnRelationshipRepositoryTest : public KindFourRepositoryTest
{
};

TEST_F(ColumnRelationshipRepositoryTest, ReadsWritesAndReportsMisses)
{
    // The table writes with the fixture's settings (kind 4, prefix "yvdmeta.", terminator ";"),
    // while the checks below query qv_column_relationship by its bare name.
    ColumnRelationshipTable table(MakeRepositoryContext(settings), NewStatement());
    // Object 10, column 20 gets two rows inserted in reverse cr_order (2, then 1), so the read
    // below can show the sorting.
    table.Insert(10, 20, L"m", 2, 21);
    table.Insert(10, 20, L"m", 1, 22);
    table.Insert(10, 30, L"s", 1, 31);
    table.Insert(11, 20, L"m", 1, 40); // column 20 of another object
    table.Insert(12, 50, L"'", 1, 51);

    std::vector<std::int32_t> related;
    // The read orders by cr_order, so order 1 (22) comes before order 2 (21), even though 21 was
    // inserted first.
    for (auto& row : table.GetByObjKeyColKeyAndRelType(10, 20, L"m"))
        related.push_back(row.cr_rel_col_key.GetValue());
    EXPECT_EQ(related, (std::vector<std::int32_t>{22, 21})) << "in cr_order";
    // No row has type "#" before the update below.
    EXPECT_TRUE(table.GetByObjKeyColKeyAndRelType(10, 20, L"#").IsEmpty());
    // A relation type made of a single quote is stored and read back unchanged.
    EXPECT_EQ(Text(table.GetByObjKey(12).begin()->cr_rel_type), L"'");

    // Only object 10's rows of column 20 change.
    EXPECT_TRUE(table.UpdateByColKey(20, 10, L"#", 5, 23));
    // Both of object 10's column-20 rows now read 10:#:23, while object 11's column 20 keeps
    // 11:m:40. ORDER BY 1 sorts the joined text.
    EXPECT_EQ(repository->Query("SELECT cr_obj_key || ':' || cr_rel_type || ':' || cr_rel_col_key "
                                "FROM qv_column_relationship WHERE cr_col_key = 20 ORDER BY 1"),
              "10:#:23\n10:#:23\n11:m:40");
    // Object 99 has no column 20, so no row matches and the call reports false.
    EXPECT_FALSE(table.UpdateByColKey(20, 99, L"#", 5, 23));
    EXPECT_FALSE(table.UpdateByObjKey(99, 1, L"m", 1, 1));
    // The row with cr_rel_col_key 31 (object 10, column 30) gets column key 35.
    EXPECT_TRUE(table.UpdateByRelColKey(31, 0, 35, L"s", 2));
    EXPECT_EQ(repository->Query("SELECT cr_col_key FROM qv_column_relationship WHERE cr_rel_col_key = 31"), "35");

    // This removes object 10's two column-20 rows, so the repeated delete finds nothing.
    EXPECT_TRUE(table.DeleteByObjKeyAndColKey(10, 20));
    EXPECT_FALSE(table.DeleteByObjKeyAndColKey(10, 20));
    // Deleting by rel col key 40 removes object 11's row. Deleting object 10 then removes its
    // remaining row, which now has column 35.
    EXPECT_TRUE(table.DeleteByRelColKey(40));
    EXPECT_TRUE(table.DeleteByObjKey(10));
    EXPECT_FALSE(table.DeleteByObjKey(10));
    // Only object 12's row, the one with the quote type, is left.
    EXPECT_EQ(repository->Query("SELECT COUNT(*) FROM qv_column_relationship"), "1");
}

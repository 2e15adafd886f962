/*
 * Checks the look-ups of ViewTabTable and ViewReplTable. The first test records the texts of a
 * SqlServer tab table and an Oracle repl table that share one RecordingStatement, so the texts
 * follow the order of the calls. The second inserts rows directly and reads them back, including
 * columns left null.
 */
#include "AttributesTestSupport.h"
#include "DaoLib/attributes/ViewReplTable.h"
#include "DaoLib/attributes/ViewTabTable.h"
#include "tests/support/ErrorOf.h"

#include <string>
#include <vector>

using namespace Quorvelant::Dao;

TEST(ViewTablesTest, QueriesByKey)
{
    std::wstring tabColumns =
        L"vt_obj_key, vt_table_name, vt_display_name, vt_short_name, vt_mnemonic, vt_schema, vt_description, "
        L"vt_active, vt_created, vt_updated, vt_tablespace, vt_initial_kb, vt_next_kb, vt_min_extents, "
        L"vt_max_extents, vt_pct_increase, vt_build_key, vt_update_key, vt_author, vt_view_where, vt_type_ind, "
        L"vt_dbcreated_dt, vt_dbmodified_dt, vt_post_fix, vt_get_key, vt_artificial_seq, vt_gen_spec, vt_where, "
        L"vt_attributes, vt_pct_free, vt_buffer_pool_ind, ";
    // The sixteen document columns sit between the buffer pool column and the primary index
    // column.
    for (int n = 1; n <= 16; ++n)
        tabColumns += L"vt_doc_" + std::to_wstring(n) + L", ";
    tabColumns += L"vt_primary_index_unique, vt_comments, vt_lock_mode, vt_indexspace";
    const std::wstring replColumns =
        L"vr_obj_key, vr_repl_key, vr_view_name, vr_target_key, vr_schema, vr_database, vr_description, vr_active, "
        L"vr_order, vr_created, vr_updated, vr_dbcreated_dt, vr_dbmodified_dt, vr_view_where, vr_type_ind, "
        L"vr_attributes, vr_lock_mode";

    auto statement = std::make_shared<RecordingStatement>();
    // SqlServer uses the dbo. prefix and ends with a semicolon; Oracle uses dw. and ends with no
    // terminator.
    ViewTabTable tab(MakeRepositoryContext(*DialectRepository("SqlServer")), statement);
    ViewReplTable repl(MakeRepositoryContext(*DialectRepository("Oracle")), statement);
    tab.GetByObjKey(-12);
    repl.GetByObjKey(0);
    repl.GetByReplKey(1000000);
    EXPECT_EQ(
        statement->texts,
        (std::vector<std::wstring>{L"SELECT " + tabColumns + L"\nFROM dbo.qv_view_tab\nWHERE vt_obj_key = -12;",
                                   L"SELECT " + replColumns + L"\nFROM dw.qv_view_repl\nWHERE vr_obj_key = 0",
                                   L"SELECT " + replColumns + L"\nFROM dw.qv_view_repl\nWHERE vr_repl_key = 1000000"}));
}

class ViewTablesRepositoryTest : public KindFourRepositoryTest
{
};

TEST_F(ViewTablesRepositoryTest, EveryMatchingRowWithItsNulls)
{
    // The second row for key 7 leaves the timestamp, size, doc and index space columns null. Both
    // repl rows share repl key 70 but have different object keys.
    repository->Execute("INSERT INTO qv_view_tab (vt_obj_key, vt_table_name, vt_created, vt_initial_kb, vt_doc_16, "
                        "vt_indexspace) VALUES (7, 'v_sales', '2024-01-02 03:04:05', 64, 'doc ''16''', 'ix'), "
                        "(7, 'v_sales_2', NULL, NULL, NULL, NULL); "
                        "INSERT INTO qv_view_repl (vr_obj_key, vr_repl_key, vr_view_name, vr_order, vr_lock_mode) "
                        "VALUES (7, 70, 'repl_a', 1, 'ACCESS'), (8, 70, 'repl_b', 2, NULL)");
    ViewTabTable tab(MakeRepositoryContext(settings), NewStatement());
    ViewReplTable repl(MakeRepositoryContext(settings), NewStatement());

    std::vector<std::wstring> names;
    for (ViewTabTableRow& row : tab.GetByObjKey(7))
    {
        names.push_back(Text(row.vt_table_name));
        if (Text(row.vt_table_name) == L"v_sales")
        {
            // Only the seconds field of the stored timestamp is checked.
            EXPECT_EQ(row.vt_created.GetValue().second, 5);
            EXPECT_EQ(row.vt_initial_kb.GetValue(), 64);
            // The doubled apostrophes in the insert read back as single ones.
            EXPECT_EQ(Text(row.vt_doc_16), L"doc '16'");
            EXPECT_EQ(Text(row.vt_indexspace), L"ix");
        }
        else
        {
            // Reading the value of a null column throws instead of returning a default.
            EXPECT_EQ(ErrorOf([&] { row.vt_created.GetValue(); }), "Can't access null object");
            EXPECT_TRUE(row.vt_doc_16.IsNull());
        }
    }
    // No order is fixed for rows of one key, so the names are sorted.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"v_sales", L"v_sales_2"}));
    // Key 8 has only a repl row, so the tab look-up comes back empty.
    EXPECT_TRUE(tab.GetByObjKey(8).IsEmpty());

    int byRepl = 0;
    for ([[maybe_unused]] ViewReplTableRow& row : repl.GetByReplKey(70))
        ++byRepl;
    // Repl key 70 matches both rows.
    EXPECT_EQ(byRepl, 2);
    // Only one repl row has object key 7.
    RowSet<ViewReplTableRow> byObject = repl.GetByObjKey(7);
    ASSERT_FALSE(byObject.IsEmpty());
    EXPECT_EQ(Text(byObject.begin()->vr_lock_mode), L"ACCESS");
    EXPECT_EQ(byObject.begin()->vr_order.GetValue(), 1);
}

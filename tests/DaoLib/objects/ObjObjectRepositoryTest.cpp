/*
 * Runs the Teradata object table against a real repository database and checks what each call
 * stored or returned. Each test gets a fresh fixture whose RepositoryStatement supplies both the
 * statement the table writes through and a repository handle for raw SQL, and the assertions rely
 * on both reaching the same database. Row reads one object's stored columns back as a single
 * '|'-joined string. Names turns a result set into a sorted list of names, so checks do not depend
 * on row order. Read expectations rely on the rows the repository starts with.
 */
#include "../connections/RepositoryStatement.h"
#include "DaoLib/objects/ObjObjectTableTeradata.h"
#include "platform/ProcessLocale.h"
#include "rdbms/ColumnData.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Each oo_name is converted to a wide string and the list is then sorted; duplicates are kept, so
// a name returned twice shows up twice.
std::vector<std::wstring> Names(RowSet<ObjObjectTableRow> rows)
{
    std::vector<std::wstring> names;
    for (ObjObjectTableRow& row : rows)
        names.push_back(Rdbms::WideColumnToWString(row.oo_name));
    std::sort(names.begin(), names.end());
    return names;
}

class ObjObjectRepositoryTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    // Selects the seven non-key columns of one object; the expectations show Query joining them
    // with '|', so an object inserted as O'Brien, type 6, group 2, project 3, schema dw, active Y,
    // target 0 reads "O'Brien|6|2|3|dw|Y|0".
    std::string Row(std::int32_t key) const
    {
        return db.repository.Query("SELECT oo_name, oo_type_key, oo_group_key, oo_project_key, oo_schema, oo_active, "
                                   "oo_target_key FROM qv_obj_object WHERE oo_obj_key = "
                                   + std::to_string(key));
    }

    RepositoryStatement db{"ObjObjectRepositoryTest"};
    ObjObjectTableTeradata table{RepositoryStatement::Texts(), db.statement};
};
} // namespace

TEST_F(ObjObjectRepositoryTest, InsertReturnsItsOwnKeyEvenWhenTheNameIsShared)
{
    const std::int32_t first = table.Insert(L"O'Brien", 6, 2, 3, L"dw", L"Y", 0);
    const std::int32_t second = table.Insert(L"o'brien", 6, 2, 3, L"dw", L"N", 0);
    EXPECT_GE(first, 10000);
    EXPECT_NE(first, second);
    EXPECT_EQ(Row(first), "O'Brien|6|2|3|dw|Y|0");
    EXPECT_EQ(Row(second), "o'brien|6|2|3|dw|N|0");
}

TEST_F(ObjObjectRepositoryTest, ConcurrentInsertsOnTwoSessionsEachGetTheirOwnKey)
{
    // A second connection to the same data source gives a separate session, so the two loops below
    // insert at the same time rather than through one statement.
    const auto otherConnection =
        db.environment->Connect(Platform::Utf8ToWide(db.repository.DataSource()), L"postgres", L"", Architecture64);
    ObjObjectTableTeradata other(RepositoryStatement::Texts(), otherConnection->CreateStatement());
    std::vector<std::int32_t> mine;
    std::vector<std::int32_t> theirs;
    std::thread thread([&] {
        for (int i = 0; i < 20; ++i)
            theirs.push_back(other.Insert(L"same", 6, 0, 0, L"", L"Y", 0));
    });
    for (int i = 0; i < 20; ++i)
        mine.push_back(table.Insert(L"same", 6, 0, 0, L"", L"Y", 0));
    thread.join();
    // Forty distinct keys in the set mean neither session got a key twice and no key went to both.
    std::set<std::int32_t> all(mine.begin(), mine.end());
    all.insert(theirs.begin(), theirs.end());
    EXPECT_EQ(all.size(), 40u) << "no key was returned twice";
    EXPECT_EQ(db.repository.Query("SELECT COUNT(*) FROM qv_obj_object WHERE oo_name = 'same' AND oo_obj_key IN ("
                                  + std::to_string(mine.front()) + "," + std::to_string(theirs.back()) + ")"),
              "2");
}

TEST_F(ObjObjectRepositoryTest, ReadsAndCounts)
{
    // The name lookup ignores letter case: DATAWAREHOUSE finds the stored DataWarehouse.
    EXPECT_EQ(Names(table.GetByName(L"DATAWAREHOUSE")), std::vector<std::wstring>{L"DataWarehouse"});
    EXPECT_EQ(Names(table.GetByTypeKey(11)), (std::vector<std::wstring>{L"DataWarehouse", L"Source", L"UnixHost"}));
    // Type 6 listed twice still yields each matching object once, and an empty key list yields an
    // empty set.
    EXPECT_EQ(Names(table.GetByTypeKeys({6, 8, 6})), (std::vector<std::wstring>{L"dim_customer", L"load_customer"}));
    EXPECT_TRUE(table.GetByTypeKeys({}).IsEmpty());
    EXPECT_EQ(Names(table.GetByTargetKey(2)), std::vector<std::wstring>{L"dim_customer"});
    EXPECT_EQ(Names(table.GetByObjKey(100)), std::vector<std::wstring>{L"load_customer"});
    EXPECT_EQ(Names(table.GetAll()).size(), 8u);

    std::vector<std::wstring> ordered;
    // Kept in returned order, not sorted, so the comparison checks the ordering by name.
    for (ObjObjectTableRow& row : table.GetByTypeKeysOrderedByName({13, 6, 8}))
        ordered.push_back(Rdbms::WideColumnToWString(row.oo_name));
    EXPECT_EQ(ordered, (std::vector<std::wstring>{L"dim_customer", L"exp_customer", L"load_customer"}));

    // % and _ in the text match only themselves.
    table.Insert(L"dimXcustomer", 6, 0, 0, L"", L"Y", 0);
    // If _ were a wildcard, m_c would also match dimXcustomer, and if % were, 50% would match any
    // name containing 50; both must miss.
    table.Insert(L"dim_50%", 6, 0, 0, L"", L"Y", 0);
    EXPECT_EQ(Names(table.GetByNameLike(L"m_c")), std::vector<std::wstring>{L"dim_customer"});
    EXPECT_EQ(Names(table.GetByNameLike(L"50%")), std::vector<std::wstring>{L"dim_50%"});
    // Eight starting rows plus these two make ten, and dropping the three connections leaves
    // seven.
    EXPECT_EQ(Names(table.GetByNameLike(L"")).size(), 7u) << "all but the connections";

    EXPECT_EQ(table.CountConnections(), 3);
    EXPECT_EQ(table.CountOnTarget(L"datawarehouse", L"DW_TARGET"), 1);
    // Target 3 is added for connect key 1 with no object on it, so the left join counts no object
    // and the result is 0; an unknown target name likewise gives 0.
    db.repository.Execute("INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name) VALUES (3, 1, 'empty')");
    EXPECT_EQ(table.CountOnTarget(L"DataWarehouse", L"empty"), 0);
    EXPECT_EQ(table.CountOnTarget(L"DataWarehouse", L"none"), 0);
}

TEST_F(ObjObjectRepositoryTest, UpdatesByASharedColumnAddressOneObjectOrNone)
{
    const std::int32_t a = table.Insert(L"a", 30, 7, 70, L"s", L"Y", 0);
    const std::int32_t b = table.Insert(L"b", 31, 7, 71, L"s", L"Y", 0);
    // Group 7 is shared by a and b, so UpdateByGroupKey throws, and the Row checks confirm neither
    // object changed.
    EXPECT_EQ(ErrorOf([&] { table.UpdateByGroupKey(7, L"same", 30, 70, L"x", L"N", 0); }),
              "UpdateByGroupKey: 2 objects have oo_group_key = 7; the update writes one object's name and changed "
              "nothing");
    EXPECT_EQ(Row(a), "a|30|7|70|s|Y|0");
    EXPECT_EQ(Row(b), "b|31|7|71|s|Y|0");

    // Type 30 and project 71 each belong to one object only, so these updates apply and return
    // true.
    EXPECT_TRUE(table.UpdateByTypeKey(30, L"a2", 7, 70, L"t", L"N", 1));
    EXPECT_EQ(Row(a), "a2|30|7|70|t|N|1");
    EXPECT_TRUE(table.UpdateByProjectKey(71, L"b2", 31, 7, L"u", L"Y", 2));
    // Target 2 holds dim_customer and now b too.
    EXPECT_EQ(ErrorOf([&] { table.UpdateByTargetKey(2, L"b3", 31, 8, 71, L"u", L"Y"); }),
              "UpdateByTargetKey: 2 objects have oo_target_key = 2; the update writes one object's name and changed "
              "nothing");
    EXPECT_FALSE(table.UpdateByTypeKey(404, L"none", 0, 0, L"", L"Y", 0));
}

TEST_F(ObjObjectRepositoryTest, WritesReportWhetherARowMatched)
{
    const std::int32_t key = table.Insert(L"w", 6, 0, 0, L"", L"Y", 0);
    EXPECT_FALSE(table.UpdateByObjKey(404, L"x", 6, 0, 0, L"", L"Y", 0));
    EXPECT_TRUE(table.UpdateByObjKey(key, L"w'1", 6, 1, 2, L"s'", L"Y", 0));
    EXPECT_EQ(Row(key), "w'1|6|1|2|s'|Y|0");
    EXPECT_TRUE(table.UpdateByObjKeyWithActiveFlag(key, L"w'2", 6, 1, 2, L"s", false, 0));
    EXPECT_EQ(Row(key), "w'2|6|1|2|s|N|0");
    // W'2 finds the stored w'2 regardless of case; the name is kept while type becomes 7 and
    // target 1.
    EXPECT_TRUE(table.UpdateByName(L"W'2", 7, 1, 2, L"s", L"Y", 1));
    EXPECT_TRUE(table.RenameByObjKey(key, L"w'3"));
    EXPECT_FALSE(table.RenameByObjKey(404, L"x"));
    table.RenameByName(L"W'3", L"w4");
    table.UpdateTargetKeyByObjKey(key, 2);
    EXPECT_EQ(Row(key), "w4|7|1|2|s|Y|2");

    // Connection 404 owns no target, so the row keeps target 2; connection 1's targets include 2,
    // so every object on it, object 100 among them, goes back to target 0.
    table.DetachFromConnectionTargets(404);
    EXPECT_EQ(Row(key), "w4|7|1|2|s|Y|2");
    table.DetachFromConnectionTargets(1);
    EXPECT_EQ(Row(key), "w4|7|1|2|s|Y|0");
    EXPECT_EQ(db.repository.Query("SELECT oo_target_key FROM qv_obj_object WHERE oo_obj_key = 100"), "0");

    EXPECT_TRUE(table.DeleteByName(L"W4"));
    EXPECT_FALSE(table.DeleteByName(L"w4"));
    EXPECT_TRUE(table.DeleteByTypeKey(13));
    EXPECT_FALSE(table.DeleteByGroupKey(404));
    EXPECT_FALSE(table.DeleteByProjectKey(404));
    // Target 0 matches the objects detached above; deleting key 1 a second time matches no row.
    EXPECT_TRUE(table.DeleteByTargetKey(0));
    EXPECT_TRUE(table.DeleteByObjKey(1));
    EXPECT_FALSE(table.DeleteByObjKey(1));
}

/*
 * Runs the Teradata column table and ObjTableTable against a real repository through one shared
 * statement. The object type passed to each call picks the per-kind table: 8 addresses the load
 * tables and 6 the dimension tables. The tests check the keys of inserted columns and
 * case-insensitive column lookups joined with the owning object. They also check the join flag
 * only dimension columns carry, and that optional key updates write only the values given.
 */
#include "../connections/RepositoryStatement.h"
#include "DaoLib/objects/ObjColumnsTableTeradata.h"
#include "DaoLib/objects/ObjTableTable.h"
#include "platform/ProcessLocale.h"
#include "rdbms/ColumnData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
std::wstring Text(const Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column)
{
    return Rdbms::WideColumnToWString(column);
}

class ObjectKindTablesRepositoryTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    RepositoryStatement db{"ObjectKindTablesRepositoryTest"};
    ObjColumnsTableTeradata columns{RepositoryStatement::Texts(), db.statement};
    ObjTableTable tables{RepositoryStatement::Texts(), db.statement};
};
} // namespace

TEST_F(ObjectKindTablesRepositoryTest, InsertedColumnIsFoundWithItsOwner)
{
    const std::int32_t key = columns.Insert(8, 100, L"Owner's key", L"Owner's", L"integer", L"customer", L"id", 4);
    EXPECT_GE(key, 1000);
    // A column whose name differs only in letter case gets a key of its own.
    const std::int32_t other = columns.Insert(8, 100, L"OWNER'S KEY", L"", L"integer", L"customer", L"id", 5);
    EXPECT_NE(other, key);

    std::vector<std::int32_t> keys;
    for (ObjColumnsTableRow& row : columns.GetByObjKeyAndColumnName(100, L"owner's key", 8))
    {
        keys.push_back(row.col_key.GetValue());
        EXPECT_EQ(row.oo_type_key.GetValue(), 8);
        EXPECT_EQ(Text(row.oo_name), L"load_customer");
        EXPECT_TRUE(row.join_flag.IsNull()) << "the load column table has no join flag";
        EXPECT_TRUE(row.pre_join_source.IsNull());
    }
    EXPECT_EQ(keys.size(), 2U);

    // Ordered by the column order; key 0 reads every load table's columns.
    std::vector<std::wstring> names;
    for (ObjColumnsTableRow& row : columns.GetByObjKey(0, 8, true))
        names.push_back(Text(row.col_name));
    // The two inserted columns have orders 4 and 5, so they follow the three columns the
    // repository starts with.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"customer_id", L"name", L"city", L"Owner's key", L"OWNER'S KEY"}));

    // Another object reading the same source column; the excluded object is left out.
    auto same = columns.GetBySourceTableAndColumn(100, L"CUSTOMER", L"ID", 8);
    EXPECT_TRUE(same.IsEmpty());
}

TEST_F(ObjectKindTablesRepositoryTest, DimensionColumnsKeepTheirJoinFlag)
{
    db.repository.Execute("UPDATE qv_dim_col SET dc_join_flag = 'Y' WHERE dc_obj_key = 200 AND dc_col_key = 2");
    std::vector<std::wstring> flags;
    // Type 6 reads the dimension column table, and the single flag returned is expected to be the
    // Y set just above.
    for (ObjColumnsTableRow& row : columns.GetBySourceTableAndColumn(100, L"Load_Customer", L"customer_id", 6))
        flags.push_back(Text(row.join_flag));
    EXPECT_EQ(flags, std::vector<std::wstring>{L"Y"});
}

TEST_F(ObjectKindTablesRepositoryTest, TableKeysAreReadAndWrittenOnlyAsGiven)
{
    // nullopt leaves the update key out of the statement, so it keeps its stored 0 while the build
    // and get keys take 11 and 13.
    tables.UpdateBuildKeyUpdateKeyGetKey(200, 6, 11, std::nullopt, 13);
    {
        auto rows = tables.GetBuildKeyUpdateKeyGetKeyByObjKey(200, 6);
        ASSERT_FALSE(rows.IsEmpty());
        ObjTableBuildKeyUpdateKeyGetKeyRow& row = *rows.begin();
        EXPECT_EQ(row.build_key.GetValue(), 11);
        EXPECT_EQ(row.update_key.GetValue(), 0);
        EXPECT_EQ(row.get_key.GetValue(), 13);
    }
    // The same holds for the load table: the unset script key stays 0 and the procedure key
    // becomes 9.
    tables.UpdateScriptKeyProcedureKey(100, 8, std::nullopt, 9);
    {
        auto rows = tables.GetScriptKeyProcedureKeyByObjKey(100, 8);
        EXPECT_EQ(rows.begin()->script_key.GetValue(), 0);
        EXPECT_EQ(rows.begin()->procedure_key.GetValue(), 9);
    }
    {
        // The load table reads 0 as build and update key and NULL for the columns it lacks.
        auto rows = tables.GetByTableName(L"LOAD_CUSTOMER", 8);
        ObjTableTableRow& row = *rows.begin();
        EXPECT_EQ(row.obj_key.GetValue(), 100);
        EXPECT_EQ(row.build_key.GetValue(), 0);
        EXPECT_TRUE(row.display_name.IsNull());
        EXPECT_TRUE(row.where.IsNull());
        EXPECT_EQ(Text(row.doc[0]), L"Loaded every night.");
    }
    // The quote is doubled in the text, so the lookup runs and simply finds nothing.
    EXPECT_TRUE(tables.GetByTableName(L"no'such", 8).IsEmpty());
}

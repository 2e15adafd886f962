/*
 * Checks that a tablespace lookup picks its header table and columns from the object type number.
 * Types that have no header table run no query at all. The recording statement has no rows queued,
 * so every lookup returns false.
 */
#include "../RecordingStatement.h"
#include "DaoLib/stage/TableSpaceTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

TEST(TableSpaceTableTextTest, EachObjectTypeReadsItsHeaderTable)
{
    struct Case
    {
        int objectType;
        std::wstring expected;
    };
    // Each case pairs a type number with its expected query. The name is compared through UPPER,
    // and its quote appears doubled.
    const std::vector<Case> cases = {
        {7, L"SELECT st_tablespace\nFROM dwh.qv_stage_tab\nWHERE UPPER(st_table_name) = UPPER('o''t');"},
        {5, L"SELECT ft_tablespace\nFROM dwh.qv_fact_tab\nWHERE UPPER(ft_table_name) = UPPER('o''t');"},
        {27, L"SELECT nt_tablespace\nFROM dwh.qv_normal_tab\nWHERE UPPER(nt_table_name) = UPPER('o''t');"},
        // An index is found by the table it indexes.
        {10, L"SELECT ih_tablespace\nFROM dwh.qv_index_header\nWHERE UPPER(ih_table) = UPPER('o''t');"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.objectType);
        auto statement = std::make_shared<RecordingStatement>();
        TableSpaceTable table({L"dwh.", L";"}, statement);
        // No rows are queued, so the read finds nothing and the result is false.
        EXPECT_FALSE(table.GetByObjectKindAndTableName(c.objectType, L"o't"));
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
        EXPECT_TRUE(statement->bound.empty()) << "the buffer is unbound before it goes";
    }
}

TEST(TableSpaceTableTextTest, TypeWithoutHeaderTableRunsNothing)
{
    auto statement = std::make_shared<RecordingStatement>();
    TableSpaceTable table({L"dwh.", L";"}, statement);
    // These type numbers map to no header table, so each returns false without building or running
    // any query.
    for (int objectType : {0, 3, 11, 12, 69})
        EXPECT_FALSE(table.GetByObjectKindAndTableName(objectType, L"stage_x"));
    EXPECT_TRUE(statement->texts.empty());
}

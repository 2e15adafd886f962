/*
 * Checks the exact SQL text that the stage table accessors pass to a shared RecordingStatement,
 * whose `texts` list keeps every statement in call order. The expected texts are built by local
 * helpers from the same fixed row that StageTabValues(5) produces, so a change to that fixture
 * must be matched in `Values` and `Assignments`. One table is set up with prefix "dwh." and
 * terminator ";" and the Oracle table with "dw." and an empty terminator. The tests cover insert
 * in both dialects, the five update variants, and the lookups and deletes by each key.
 */
#include "../RecordingStatement.h"
#include "DaoLib/stage/StageTabTable.h"
#include "DaoLib/stage/StageTabTableOracle.h"
#include "StageTabValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// The column list as the Oracle and Teradata inserts name it, all 49 columns.
const std::wstring InsertColumns =
    L"(st_obj_key, st_table_name, st_short_name, st_schema, st_description, st_active, st_type_ind, st_created, "
    L"st_updated, st_tablespace, st_initial_kb, st_next_kb, st_min_extents, st_max_extents, st_pct_increase, "
    L"st_build_key, st_update_key, st_author, st_dbcreated_dt, st_dbmodified_dt, st_post_fix, st_gen_spec, st_where, "
    L"st_doc_1, st_doc_2, st_doc_3, st_doc_4, st_doc_5, st_doc_6, st_doc_7, st_doc_8, st_attributes, st_pct_free, "
    L"st_buffer_pool_ind, st_doc_9, st_doc_10, st_doc_11, st_doc_12, st_doc_13, st_doc_14, st_doc_15, st_doc_16, "
    L"st_primary_index_unique, st_comments, st_multiset_ind, st_fallback_ind, st_data_block_size, st_tablespace2, "
    L"st_indexspace) ";

// Builds the VALUES tuple for StageTabValues(5) in column order. The two time literals are passed
// in because each dialect writes them differently. Embedded quotes appear doubled, as in
// 'stage_o''x', and st_doc_16 is the 4000-character text.
std::wstring Values(const std::wstring& created, const std::wstring& dbCreated)
{
    // With base 1 the numbers run st_initial_kb 1, st_next_kb 2, st_min_extents 3, st_max_extents
    // 4, st_pct_increase -(1 + 4) = -5, and later st_pct_free 1 + 5 = 6. Unset doc columns appear
    // as ''.
    return L"(5, 'stage_o''x', 'so''x', 'sch', '', 'Y', 'S', " + created + L", NULL, 'ts', 1, 2, 3, 4, -5, 7, 8, 'au', "
           + dbCreated
           + L", NULL, 'pf', 'gs', 'w', 'd1', '', '', '', '', '', '', 'd8', 'at', 6, 'B', 'd9', '', '', '', "
             L"'', '', '', '"
           + std::wstring(4000, L'x') + L"', 'U', 'co', 'M', 'F', '64K', 't2', 'ix')";
}

// Builds the "UPDATE ... SET" part for the Teradata table, leaving out the column named by `skip`,
// which is the one the update's WHERE keys on. An empty `skip` keeps all 48 listed columns.
// st_obj_key never appears here, because every update names it only in the WHERE.
std::wstring Assignments(const std::wstring& skip)
{
    std::wstring text = L"UPDATE dwh.qv_stage_tab SET ";
    const std::vector<std::pair<std::wstring, std::wstring>> columns = {
        {L"st_table_name", L"'stage_o''x'"},
        {L"st_short_name", L"'so''x'"},
        {L"st_schema", L"'sch'"},
        {L"st_description", L"''"},
        {L"st_active", L"'Y'"},
        {L"st_type_ind", L"'S'"},
        {L"st_created", L"'2024-02-29 13:14:15.0000000'"},
        {L"st_updated", L"NULL"},
        {L"st_tablespace", L"'ts'"},
        {L"st_initial_kb", L"1"},
        {L"st_next_kb", L"2"},
        {L"st_min_extents", L"3"},
        {L"st_max_extents", L"4"},
        {L"st_pct_increase", L"-5"},
        {L"st_build_key", L"7"},
        {L"st_update_key", L"8"},
        {L"st_author", L"'au'"},
        {L"st_dbcreated_dt", L"'2024-02-29 16:00:00.5000000'"},
        {L"st_dbmodified_dt", L"NULL"},
        {L"st_post_fix", L"'pf'"},
        {L"st_gen_spec", L"'gs'"},
        {L"st_where", L"'w'"},
        {L"st_doc_1", L"'d1'"},
        {L"st_doc_2", L"''"},
        {L"st_doc_3", L"''"},
        {L"st_doc_4", L"''"},
        {L"st_doc_5", L"''"},
        {L"st_doc_6", L"''"},
        {L"st_doc_7", L"''"},
        {L"st_doc_8", L"'d8'"},
        {L"st_attributes", L"'at'"},
        {L"st_pct_free", L"6"},
        {L"st_buffer_pool_ind", L"'B'"},
        {L"st_doc_9", L"'d9'"},
        {L"st_doc_10", L"''"},
        {L"st_doc_11", L"''"},
        {L"st_doc_12", L"''"},
        {L"st_doc_13", L"''"},
        {L"st_doc_14", L"''"},
        {L"st_doc_15", L"''"},
        {L"st_doc_16", L"'" + std::wstring(4000, L'x') + L"'"},
        {L"st_primary_index_unique", L"'U'"},
        {L"st_comments", L"'co'"},
        {L"st_multiset_ind", L"'M'"},
        {L"st_fallback_ind", L"'F'"},
        {L"st_data_block_size", L"'64K'"},
        {L"st_tablespace2", L"'t2'"},
        {L"st_indexspace", L"'ix'"}};
    // The first assignment is led by four spaces and each later one by a comma and five spaces.
    // With `first`, the separator depends on what was written, not on the index, so a skipped
    // first column does not leave a stray leading comma.
    bool first = true;
    for (const auto& [column, value] : columns)
    {
        if (column == skip)
            continue;
        text += (first ? L"    " : L",     ") + column + L" = " + value;
        first = false;
    }
    // The trailing space separates the last assignment from the WHERE that each expectation
    // appends.
    return text + L" ";
}
} // namespace

// Teradata writes times as quoted literals with seven fraction digits, so 500000000 nanoseconds
// becomes .5000000. Oracle wraps them in TO_DATE and drops the fraction. Both tables record into
// one statement, so the expected order is Teradata first, then Oracle.
TEST(StageTabTableTextTest, InsertWritesEveryValueWithTheDialectsTimes)
{
    auto statement = std::make_shared<RecordingStatement>();
    StageTabTable teradata({L"dwh.", L";"}, statement);
    StageTabTableOracle oracle({L"dw.", L""}, statement);
    teradata.Insert(StageTabValues(5));
    oracle.Insert(StageTabValues(5));
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"INSERT INTO dwh.qv_stage_tab " + InsertColumns + L"VALUES "
                      + Values(L"'2024-02-29 13:14:15.0000000'", L"'2024-02-29 16:00:00.5000000'") + L";",
                  L"INSERT INTO dw.qv_stage_tab " + InsertColumns + L"VALUES "
                      + Values(L"TO_DATE('2024-02-29 13:14:15', 'yyyy-mm-dd hh24:mi:ss')",
                               L"TO_DATE('2024-02-29 16:00:00', 'yyyy-mm-dd hh24:mi:ss')")}));
}

// Each keyed update drops its key column from SET, puts it in the WHERE, and still adds st_obj_key
// = 5. Name keys are compared through UPPER on both sides.
TEST(StageTabTableTextTest, UpdatesNameTheOneStageTable)
{
    auto statement = std::make_shared<RecordingStatement>();
    StageTabTable table({L"dwh.", L";"}, statement);
    const auto values = StageTabValues(5);
    // The plain update by object key skips nothing, since st_obj_key is not among the assignments.
    table.UpdateByObjKey(values);
    table.UpdateByTableName(values);
    table.UpdateByShortName(values);
    table.UpdateByBuildKey(values);
    table.UpdateByUpdateKey(values);
    EXPECT_EQ(
        statement->texts,
        (std::vector<std::wstring>{
            Assignments(L"") + L"WHERE st_obj_key = 5;",
            Assignments(L"st_table_name") + L"WHERE UPPER(st_table_name) = UPPER('stage_o''x') AND st_obj_key = 5;",
            Assignments(L"st_short_name") + L"WHERE UPPER(st_short_name) = UPPER('so''x') AND st_obj_key = 5;",
            Assignments(L"st_build_key") + L"WHERE st_build_key = 7 AND st_obj_key = 5;",
            Assignments(L"st_update_key") + L"WHERE st_update_key = 8 AND st_obj_key = 5;"}));
}

// Lookups and deletes by each key. Keys given as text are compared case-insensitively through
// UPPER, while numeric keys, including the negative -5, appear as bare literals.
TEST(StageTabTableTextTest, LookUpsAndDeletes)
{
    auto statement = std::make_shared<RecordingStatement>();
    StageTabTable table({L"dwh.", L";"}, statement);
    table.GetByObjKey(-5);
    // The single quote in O'Brien must come out doubled in both the SELECT and the DELETE.
    table.GetByTableName(L"O'Brien");
    table.GetByShortName(L"ob");
    table.GetByBuildKey(7);
    table.GetByUpdateKey(8);
    // The lowercase 's' still matches the stored type indicator because both sides go through
    // UPPER.
    table.GetByTypeInd(L"s");
    table.DeleteByObjKey(-5);
    table.DeleteByTableName(L"O'Brien");
    table.DeleteByShortName(L"ob");
    table.DeleteByBuildKey(7);
    table.DeleteByUpdateKey(8);
    // `substr(1, size - 3)` drops the leading "(" and the trailing ") " of the insert list, which
    // leaves the bare 49 names for the SELECT.
    const std::wstring select =
        L"SELECT " + InsertColumns.substr(1, InsertColumns.size() - 3) + L"\nFROM dwh.qv_stage_tab\nWHERE ";
    EXPECT_EQ(statement->texts, (std::vector<std::wstring>{
                                    select + L"st_obj_key = -5;",
                                    select + L"UPPER(st_table_name) = UPPER('O''Brien');",
                                    select + L"UPPER(st_short_name) = UPPER('ob');",
                                    select + L"st_build_key = 7;",
                                    select + L"st_update_key = 8;",
                                    select + L"UPPER(st_type_ind) = UPPER('s');",
                                    L"DELETE FROM dwh.qv_stage_tab WHERE st_obj_key = -5;",
                                    L"DELETE FROM dwh.qv_stage_tab WHERE UPPER(st_table_name) = UPPER('O''Brien');",
                                    L"DELETE FROM dwh.qv_stage_tab WHERE UPPER(st_short_name) = UPPER('ob');",
                                    L"DELETE FROM dwh.qv_stage_tab WHERE st_build_key = 7;",
                                    L"DELETE FROM dwh.qv_stage_tab WHERE st_update_key = 8;",
                                }));
}

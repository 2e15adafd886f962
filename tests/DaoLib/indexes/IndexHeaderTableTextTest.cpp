/*
 * Checks the exact SQL text that each dialect's index-header table and index-header version table
 * builds for each operation, with no database involved. Each case names a dialect, an operation
 * label and a call. The test builds that dialect's class over a RecordingStatement, runs the call,
 * and requires exactly one recorded text equal to the expected one. Expected texts are put
 * together from one sample row (Sample) and the literal spelling of each of its values
 * (SampleTexts), joined in the column order RowOrder in the same way the statements list columns.
 * A last test checks that an out-of-range timestamp throws before any text reaches the statement.
 */
#include "../VariantTables.h"
#include "DaoLib/indexes/IndexHeaderTableDb2.h"
#include "DaoLib/indexes/IndexHeaderTableOracle.h"
#include "DaoLib/indexes/IndexHeaderTableSqlServer.h"
#include "DaoLib/indexes/IndexHeaderTableTeradata.h"
#include "DaoLib/indexes/IndexHeaderVTableDb2.h"
#include "DaoLib/indexes/IndexHeaderVTableOracle.h"
#include "DaoLib/indexes/IndexHeaderVTableSqlServer.h"
#include "DaoLib/indexes/IndexHeaderVTableTeradata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// MakeHeader is MakeVariant instantiated over the header interface and its four dialect classes.
// The tests call it with a dialect name as used in the cases ("SqlServer", "Db2", "Teradata",
// "Oracle") and a RecordingStatement, then dereference the result to run a call.
const auto MakeHeader = MakeVariant<IIndexHeaderTable, IndexHeaderTableSqlServer, IndexHeaderTableDb2,
                                    IndexHeaderTableTeradata, IndexHeaderTableOracle>;
// Same as MakeHeader, but for the version-table classes, whose operations in the cases below take
// a version number as well.
const auto MakeVersion = MakeVariant<IIndexHeaderVTable, IndexHeaderVTableSqlServer, IndexHeaderVTableDb2,
                                     IndexHeaderVTableTeradata, IndexHeaderVTableOracle>;

// One fully filled row, used by the cases that write a whole row. Its strings contain single
// quotes so the cases check escaping, and its timestamps carry fractions so they check timestamp
// formatting. ih_updated is left unset, and SampleTexts expects NULL for it.
IndexHeaderValues Sample()
{
    IndexHeaderValues v;
    v.ih_obj_key = 12;
    v.ih_index_key = 40;
    v.ih_index_name = L"cust_idx_1";
    v.ih_table = L"dim_cust";
    v.ih_schema = L"dw";
    v.ih_description = L"It's the key";
    v.ih_index_type = L"B";
    v.ih_partition_type = L"N";
    v.ih_key_type = L"A";
    v.ih_foreign_flag = L"N";
    v.ih_pre_drop_flag = L"Y";
    v.ih_unique = L"Y";
    v.ih_rebuild_freq = L"Never";
    v.ih_active = L"Y";
    // ih_rebuilt has a zero fraction and ih_created has 123456789. Outside Oracle, SampleTexts
    // expects '.0000000' and '.1234567', which are seven digits with the last two of 123456789
    // gone. Inside Oracle's TO_DATE it expects no fraction at all.
    v.ih_rebuilt = TIMESTAMP_STRUCT{2024, 3, 5, 7, 8, 9, 0};
    v.ih_created = TIMESTAMP_STRUCT{2024, 3, 5, 7, 8, 9, 123456789};
    v.ih_tablespace = L"ts";
    v.ih_initial_kb = 64;
    v.ih_next_kb = 128;
    v.ih_min_extents = 1;
    v.ih_max_extents = -1;
    v.ih_pct_increase = 0;
    v.ih_status = L"A";
    v.ih_column_count = 2;
    v.ih_parallel = 4;
    v.ih_doc_1 = L"d1";
    v.ih_doc_2 = L"d2";
    v.ih_doc_3 = L"d3";
    v.ih_attributes = L"at";
    v.ih_pct_free = 10;
    v.ih_buffer_pool_ind = L"N";
    v.ih_clustered_ind = L"Y";
    v.ih_index_options = L"opt";
    v.ih_index_partition = L"part";
    v.ih_index_order_by = L"ord";
    v.ih_where = L"x = 'a'";
    v.ih_pct_free2 = 0;
    v.ih_min_pct_used = 40;
    return v;
}

// The sample's values as the statements write them, by column.
std::map<std::wstring, std::wstring> SampleTexts(bool oracle)
{
    // Integers are written bare. Strings go in single quotes with each inner quote doubled, so
    // "It's the key" becomes 'It''s the key' and "x = 'a'" becomes 'x = ''a'''. The unset
    // ih_updated is NULL, and timestamps are a quoted string or, for Oracle, a TO_DATE call. The
    // map is keyed by column name so Assignments and InsertValues can pick entries by name; their
    // at() throws on any name missing here.
    return {
        {L"ih_obj_key", L"12"},
        {L"ih_index_key", L"40"},
        {L"ih_index_name", L"'cust_idx_1'"},
        {L"ih_table", L"'dim_cust'"},
        {L"ih_schema", L"'dw'"},
        {L"ih_description", L"'It''s the key'"},
        {L"ih_index_type", L"'B'"},
        {L"ih_partition_type", L"'N'"},
        {L"ih_key_type", L"'A'"},
        {L"ih_foreign_flag", L"'N'"},
        {L"ih_pre_drop_flag", L"'Y'"},
        {L"ih_unique", L"'Y'"},
        {L"ih_rebuild_freq", L"'Never'"},
        {L"ih_active", L"'Y'"},
        {L"ih_rebuilt",
         oracle ? L"TO_DATE('2024-03-05 07:08:09', 'yyyy-mm-dd hh24:mi:ss')" : L"'2024-03-05 07:08:09.0000000'"},
        {L"ih_created",
         oracle ? L"TO_DATE('2024-03-05 07:08:09', 'yyyy-mm-dd hh24:mi:ss')" : L"'2024-03-05 07:08:09.1234567'"},
        {L"ih_updated", L"NULL"},
        {L"ih_tablespace", L"'ts'"},
        {L"ih_initial_kb", L"64"},
        {L"ih_next_kb", L"128"},
        {L"ih_min_extents", L"1"},
        {L"ih_max_extents", L"-1"},
        {L"ih_pct_increase", L"0"},
        {L"ih_status", L"'A'"},
        {L"ih_column_count", L"2"},
        {L"ih_parallel", L"4"},
        {L"ih_doc_1", L"'d1'"},
        {L"ih_doc_2", L"'d2'"},
        {L"ih_doc_3", L"'d3'"},
        {L"ih_attributes", L"'at'"},
        {L"ih_pct_free", L"10"},
        {L"ih_buffer_pool_ind", L"'N'"},
        {L"ih_clustered_ind", L"'Y'"},
        {L"ih_index_options", L"'opt'"},
        {L"ih_index_partition", L"'part'"},
        {L"ih_index_order_by", L"'ord'"},
        {L"ih_where", L"'x = ''a'''"},
        {L"ih_pct_free2", L"0"},
        {L"ih_min_pct_used", L"40"},
    };
}

// All 39 columns, in the order the full INSERT and full UPDATE statements list them. InsertValues
// and RowOrderWithout walk this list, so its order must match InsertColumns and the SET lists the
// dialects write.
const std::vector<std::wstring> RowOrder{
    L"ih_obj_key",        L"ih_index_key",       L"ih_index_name",     L"ih_table",         L"ih_schema",
    L"ih_description",    L"ih_index_type",      L"ih_partition_type", L"ih_key_type",      L"ih_foreign_flag",
    L"ih_pre_drop_flag",  L"ih_unique",          L"ih_rebuild_freq",   L"ih_active",        L"ih_rebuilt",
    L"ih_created",        L"ih_updated",         L"ih_tablespace",     L"ih_initial_kb",    L"ih_next_kb",
    L"ih_min_extents",    L"ih_max_extents",     L"ih_pct_increase",   L"ih_status",        L"ih_column_count",
    L"ih_parallel",       L"ih_doc_1",           L"ih_doc_2",          L"ih_doc_3",         L"ih_attributes",
    L"ih_pct_free",       L"ih_buffer_pool_ind", L"ih_clustered_ind",  L"ih_index_options", L"ih_index_partition",
    L"ih_index_order_by", L"ih_where",           L"ih_pct_free2",      L"ih_min_pct_used"};

// Keeps RowOrder's order and drops every name found in leftOut; names in leftOut that are not
// columns have no effect. For example, leaving out ih_obj_key and ih_index_key gives the 37
// columns from ih_index_name onward, which is the SET list an update by index key writes.
std::vector<std::wstring> RowOrderWithout(std::vector<std::wstring> leftOut)
{
    std::vector<std::wstring> names;
    for (const auto& name : RowOrder)
        if (std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end())
            names.push_back(name);
    return names;
}

// "    name = value" for the names, separated by ", ", as the full updates write them.
std::wstring Assignments(const std::vector<std::wstring>& names, bool oracle = false)
{
    // Each item is four spaces, the name, " = " and the literal, with items joined by ", ". So
    // {ih_obj_key, ih_index_key} gives "    ih_obj_key = 12,     ih_index_key = 40". The oracle
    // flag only changes the two timestamp literals.
    const auto texts = SampleTexts(oracle);
    std::wstring text;
    for (const auto& name : names)
        text += (text.empty() ? L"" : L", ") + std::wstring(L"    ") + name + L" = " + texts.at(name);
    return text;
}

// Column list shared by every header SELECT, ending in a newline before the FROM line.
// VersionCases reuses it by cutting off its first seven characters.
const std::wstring Select = L"SELECT ih_obj_key, ih_index_key, ih_index_name, ih_table, ih_schema, ih_description, "
                            L"ih_index_type, ih_partition_type, ih_key_type, ih_foreign_flag, ih_pre_drop_flag, "
                            L"ih_unique, ih_rebuild_freq, ih_active, ih_rebuilt, ih_created, ih_updated, "
                            L"ih_tablespace, ih_initial_kb, ih_next_kb, ih_min_extents, ih_max_extents, "
                            L"ih_pct_increase, ih_status, ih_column_count, ih_parallel, ih_doc_1, ih_doc_2, "
                            L"ih_doc_3, ih_attributes, ih_pct_free, ih_buffer_pool_ind, ih_clustered_ind, "
                            L"ih_index_options, ih_index_partition, ih_index_order_by, ih_where, ih_pct_free2, "
                            L"ih_min_pct_used\n";

// Same 39 columns in the same order as RowOrder, so InsertValues lines up with it value for value.
const std::wstring InsertColumns = L"ih_obj_key, ih_index_key, ih_index_name, ih_table, ih_schema, ih_description, "
                                   L"ih_index_type, ih_partition_type, ih_key_type, ih_foreign_flag, ih_pre_drop_flag, "
                                   L"ih_unique, "
                                   L"ih_rebuild_freq, ih_active, ih_rebuilt, ih_created, "
                                   L"ih_updated, ih_tablespace, ih_initial_kb, ih_next_kb, ih_min_extents, "
                                   L"ih_max_extents, "
                                   L"ih_pct_increase, ih_status, ih_column_count, ih_parallel, ih_doc_1, ih_doc_2, "
                                   L"ih_doc_3, "
                                   L"ih_attributes, ih_pct_free, ih_buffer_pool_ind, ih_clustered_ind, "
                                   L"ih_index_options, "
                                   L"ih_index_partition, ih_index_order_by, ih_where, ih_pct_free2, ih_min_pct_used";

// The sample's VALUES list in RowOrder order, joined by ", " without the indentation Assignments
// adds. ih_updated appears in it as NULL, which the Db2 version case rewrites.
std::wstring InsertValues(bool oracle)
{
    const auto texts = SampleTexts(oracle);
    std::wstring text;
    for (const auto& name : RowOrder)
        text += (text.empty() ? L"" : L", ") + texts.at(name);
    return text;
}

// One expected statement. It holds the dialect name passed to MakeHeader, an operation label used
// only in the failure trace, the call to run, and the single text that call must record.
struct Case
{
    std::string variant;
    std::string operation;
    std::function<void(IIndexHeaderTable&)> run;
    std::wstring expected;
};

// Every IIndexHeaderTable operation appears at least once, each in at least one dialect. Between
// them the cases check all four schema prefixes, all four current-time functions (GETDATE(),
// CURRENT TIMESTAMP, SYSDATE, CURRENT_TIMESTAMP) and the terminators: none for Oracle and ";" for
// the rest. Many calls pass a name containing an apostrophe to check that it is doubled in the
// text.
std::vector<Case> HeaderCases()
{
    const IndexHeaderValues v = Sample();
    // Prefix shared by the InsertTableIndex and InsertPrimaryIndex texts. It holds the 17 columns
    // those inserts fill and the first four values, which come straight from the call's arguments
    // (12, 40 and the two names).
    const std::wstring defaultColumns =
        L"(ih_obj_key, ih_index_key, ih_index_name, ih_table, ih_description, ih_index_type, ih_key_type, "
        L"ih_foreign_flag, ih_pre_drop_flag, ih_rebuild_freq, ih_pct_free, ih_pct_free2, ih_min_pct_used, "
        L"ih_parallel, ih_rebuilt, ih_created, ih_updated) VALUES (12, 40, 'cust_idx_1', 'dim_cust', ";
    // The ten fixed values InsertTableIndex writes after the description column's place in the
    // list: 'Table Index', index type 'C', an empty key type, two flags, the rebuild frequency and
    // four zeros. The three timestamps after them differ by dialect, so each case appends its own.
    const std::wstring tableIndex = L"'Table Index', 'C', '', 'N', 'N', 'Never', 0, 0, 0, 0, ";
    const auto tableIndexRun = [](IIndexHeaderTable& t) { t.InsertTableIndex(12, 40, L"cust_idx_1", L"dim_cust"); };
    // UpdateDefinitionTextByIndexKey writes its numbers as quoted strings ('64', '-1') and lists
    // columns in its own order. UpdateDefinitionByIndexKey writes bare numbers and is checked
    // through Assignments, so this text is spelled out whole.
    const std::wstring definitionText =
        L"UPDATE dbo.qv_index_header SET ih_index_name = 'cust_idx_1', ih_schema = 'dw', ih_description = 'It''s the "
        L"key', ih_tablespace = 'ts', ih_initial_kb = '64', ih_next_kb = '128', ih_min_extents = '1', "
        L"ih_max_extents = '-1', ih_parallel = '4', ih_pct_increase = '0', ih_pct_free = '10', ih_column_count = "
        L"'2', ih_index_type = 'B', ih_partition_type = 'N', ih_key_type = 'A', ih_foreign_flag = 'N', "
        L"ih_pre_drop_flag = 'Y', ih_unique = 'Y', ih_rebuild_freq = 'Never', ih_active = 'Y', ih_clustered_ind = "
        L"'Y', ih_buffer_pool_ind = 'N', ih_index_options = 'opt', ih_index_partition = 'part', ih_index_order_by = "
        L"'ord', ih_pct_free2 = '0', ih_min_pct_used = '40', ih_where = 'x = ''a''' WHERE ih_index_key = 40;";
    // Texts are compared whole, so every space matters; for example, InsertMinimal's text has two
    // spaces after "ih_table,". Passing {} as the index type drops the type condition entirely.
    // The update cases fix which columns each update leaves out of SET and what goes in WHERE.
    // UpdateByIndexKey(41, v) sets neither key and filters on 41, while UpdateByObjKey sets
    // ih_index_key and filters on both keys taken from v. GetReferencingParameter("TS") searches
    // six columns, each for '%TS%' beside '%arameter%' or for the token '%$PTS$%'.
    return {
        {"SqlServer", "InsertTableIndex", tableIndexRun,
         L"INSERT INTO dbo.qv_index_header " + defaultColumns + tableIndex + L"NULL, GETDATE(), NULL);"},
        {"Db2", "InsertTableIndex", tableIndexRun,
         L"INSERT INTO DWH.qv_index_header " + defaultColumns + tableIndex
             + L"CAST(NULL AS TIMESTAMP), CURRENT TIMESTAMP, CAST(NULL AS TIMESTAMP));"},
        {"Oracle", "InsertTableIndex", tableIndexRun,
         L"INSERT INTO dw.qv_index_header " + defaultColumns + tableIndex + L"NULL, SYSDATE, NULL)"},
        {"Teradata", "InsertPrimaryIndex",
         [](IIndexHeaderTable& t) { t.InsertPrimaryIndex(12, 40, L"cust_idx_1", L"dim_cust"); },
         L"INSERT INTO dwh.qv_index_header " + defaultColumns
             + L"'Primary Index', 'P', 'P', 'N', 'N', 'Never', 0, 0, 0, 0, NULL, CURRENT_TIMESTAMP, NULL);"},
        {"Teradata", "InsertMinimal", [](IIndexHeaderTable& t) { t.InsertMinimal(12, 40, L"O'Brien", L"dim_cust"); },
         L"INSERT INTO dwh.qv_index_header (ih_obj_key, ih_index_key, ih_index_name, ih_table,  ih_rebuilt, "
         L"ih_created, ih_updated) VALUES (12, 40, 'O''Brien', 'dim_cust', NULL, CURRENT_TIMESTAMP, NULL);"},
        {"SqlServer", "Insert", [v](IIndexHeaderTable& t) { t.Insert(v); },
         L"INSERT INTO dbo.qv_index_header (" + InsertColumns + L") VALUES (" + InsertValues(false) + L");"},
        {"Oracle", "Insert", [v](IIndexHeaderTable& t) { t.Insert(v); },
         L"INSERT INTO dw.qv_index_header (" + InsertColumns + L") VALUES (" + InsertValues(true) + L")"},
        {"Oracle", "GetAll", [](IIndexHeaderTable& t) { t.GetAll(); }, Select + L"FROM dw.qv_index_header\n"},
        {"Db2", "GetByObjKeyAndIndexType", [](IIndexHeaderTable& t) { t.GetByObjKeyAndIndexType(12, L'p'); },
         Select + L"FROM DWH.qv_index_header\nWHERE ih_obj_key = 12 AND UPPER(ih_index_type) = UPPER('p');"},
        {"Db2", "GetByObjKeyAndIndexType absent", [](IIndexHeaderTable& t) { t.GetByObjKeyAndIndexType(12, {}); },
         Select + L"FROM DWH.qv_index_header\nWHERE ih_obj_key = 12;"},
        {"Teradata", "GetByIndexKey", [](IIndexHeaderTable& t) { t.GetByIndexKey(-40); },
         Select + L"FROM dwh.qv_index_header\nWHERE ih_index_key = -40;"},
        {"Teradata", "GetByIndexName", [](IIndexHeaderTable& t) { t.GetByIndexName(L"O'Brien"); },
         Select + L"FROM dwh.qv_index_header\nWHERE UPPER(ih_index_name) = UPPER('O''Brien');"},
        {"Oracle", "GetByKeyType", [](IIndexHeaderTable& t) { t.GetByKeyType(L"P"); },
         Select + L"FROM dw.qv_index_header\nWHERE UPPER(ih_key_type) = UPPER('P')"},
        {"SqlServer", "GetReferencingParameter", [](IIndexHeaderTable& t) { t.GetReferencingParameter(L"TS"); },
         Select
             + L"FROM dbo.qv_index_header\nWHERE "
               L"(ih_tablespace like '%TS%' ESCAPE '\\' AND ih_tablespace like '%arameter%') OR "
               L"(ih_tablespace like '%$PTS$%' ESCAPE '\\') OR "
               L"(ih_schema like '%TS%' ESCAPE '\\' AND ih_schema like '%arameter%') OR "
               L"(ih_schema like '%$PTS$%' ESCAPE '\\') OR "
               L"(ih_index_options like '%TS%' ESCAPE '\\' AND ih_index_options like '%arameter%') OR "
               L"(ih_index_options like '%$PTS$%' ESCAPE '\\') OR "
               L"(ih_index_partition like '%TS%' ESCAPE '\\' AND ih_index_partition like '%arameter%') OR "
               L"(ih_index_partition like '%$PTS$%' ESCAPE '\\') OR "
               L"(ih_index_order_by like '%TS%' ESCAPE '\\' AND ih_index_order_by like '%arameter%') OR "
               L"(ih_index_order_by like '%$PTS$%' ESCAPE '\\') OR "
               L"(ih_where like '%TS%' ESCAPE '\\' AND ih_where like '%arameter%') OR "
               L"(ih_where like '%$PTS$%' ESCAPE '\\');"},
        {"SqlServer", "UpdateByObjKey", [v](IIndexHeaderTable& t) { t.UpdateByObjKey(v); },
         L"UPDATE dbo.qv_index_header SET " + Assignments(RowOrderWithout({L"ih_obj_key"}))
             + L" WHERE ih_obj_key = 12 AND ih_index_key = 40;"},
        {"Oracle", "UpdateByIndexKey", [v](IIndexHeaderTable& t) { t.UpdateByIndexKey(41, v); },
         L"UPDATE dw.qv_index_header SET " + Assignments(RowOrderWithout({L"ih_obj_key", L"ih_index_key"}), true)
             + L" WHERE ih_index_key = 41"},
        {"SqlServer", "UpdateDefinitionByIndexKey", [v](IIndexHeaderTable& t) { t.UpdateDefinitionByIndexKey(41, v); },
         L"UPDATE dbo.qv_index_header SET "
             + Assignments({L"ih_index_name",      L"ih_schema",        L"ih_description",   L"ih_index_type",
                            L"ih_partition_type",  L"ih_key_type",      L"ih_foreign_flag",  L"ih_pre_drop_flag",
                            L"ih_unique",          L"ih_rebuild_freq",  L"ih_active",        L"ih_tablespace",
                            L"ih_initial_kb",      L"ih_next_kb",       L"ih_min_extents",   L"ih_max_extents",
                            L"ih_pct_increase",    L"ih_column_count",  L"ih_parallel",      L"ih_pct_free",
                            L"ih_buffer_pool_ind", L"ih_clustered_ind", L"ih_index_options", L"ih_index_partition",
                            L"ih_index_order_by",  L"ih_where",         L"ih_pct_free2",     L"ih_min_pct_used"})
             + L" WHERE ih_index_key = 41;"},
        {"SqlServer", "UpdateByIndexName", [v](IIndexHeaderTable& t) { t.UpdateByIndexName(L"O'Brien", v); },
         L"UPDATE dbo.qv_index_header SET " + Assignments(RowOrderWithout({L"ih_obj_key", L"ih_index_name"}))
             + L" WHERE UPPER(ih_index_name) = UPPER('O''Brien') AND ih_obj_key = 12;"},
        {"SqlServer", "UpdateByKeyType", [v](IIndexHeaderTable& t) { t.UpdateByKeyType(L"P", v); },
         L"UPDATE dbo.qv_index_header SET " + Assignments(RowOrderWithout({L"ih_obj_key", L"ih_key_type"}))
             + L" WHERE UPPER(ih_key_type) = UPPER('P') AND ih_obj_key = 12 AND ih_index_key = 40;"},
        {"Db2", "UpdateNameFlagsAndOptionsByObjKeyAndIndexKey",
         [](IIndexHeaderTable& t) {
             // The arguments map in order to name, unique, active, clustered, options and column
             // count, as the expected SET shows. The column count is the only value written as a
             // bare number.
             t.UpdateNameFlagsAndOptionsByObjKeyAndIndexKey(12, 40, L"O'Brien", L"Y", L"N", L"Y", L"it's", 3);
         },
         L"UPDATE DWH.qv_index_header SET ih_index_name = 'O''Brien', ih_unique = 'Y', ih_active = 'N', "
         L"ih_clustered_ind = 'Y', ih_index_options = 'it''s', ih_column_count = 3 WHERE ih_obj_key = 12 AND "
         L"ih_index_key = 40;"},
        {"Oracle", "UpdateNameAndFlagsByObjKeyAndIndexKey",
         [](IIndexHeaderTable& t) { t.UpdateNameAndFlagsByObjKeyAndIndexKey(12, 40, L"ix", L"Y", L"N", 3); },
         L"UPDATE dw.qv_index_header SET ih_index_name = 'ix', ih_unique = 'Y', ih_active = 'N', ih_column_count = "
         L"3 WHERE ih_obj_key = 12 AND ih_index_key = 40"},
        {"SqlServer", "UpdateDefinitionTextByIndexKey",
         [v](IIndexHeaderTable& t) { t.UpdateDefinitionTextByIndexKey(v, 40); }, definitionText},
        {"Teradata", "DeleteByObjKey", [](IIndexHeaderTable& t) { t.DeleteByObjKey(12); },
         L"DELETE FROM dwh.qv_index_header WHERE ih_obj_key = 12;"},
        {"Teradata", "DeleteByIndexKey", [](IIndexHeaderTable& t) { t.DeleteByIndexKey(40); },
         L"DELETE FROM dwh.qv_index_header WHERE ih_index_key = 40;"},
        {"Oracle", "DeleteByIndexName", [](IIndexHeaderTable& t) { t.DeleteByIndexName(L"O'Brien"); },
         L"DELETE FROM dw.qv_index_header WHERE UPPER(ih_index_name) = UPPER('O''Brien')"},
        {"Db2", "DeleteByKeyType", [](IIndexHeaderTable& t) { t.DeleteByKeyType(L"p"); },
         L"DELETE FROM DWH.qv_index_header WHERE UPPER(ih_key_type) = UPPER('p');"},
        {"SqlServer", "DeleteByObjKeyAndIndexKey", [](IIndexHeaderTable& t) { t.DeleteByObjKeyAndIndexKey(12, 40); },
         L"DELETE FROM dbo.qv_index_header WHERE ih_obj_key = 12 AND ih_index_key = 40;"},
    };
}

// Same as Case, but the call runs against the version-table interface that MakeVersion builds.
struct VersionCase
{
    std::string variant;
    std::string operation;
    std::function<void(IIndexHeaderVTable&)> run;
    std::wstring expected;
};

// Each version text puts ih_version_no first in its column list or SET. Each version update also
// adds "ih_version_no = <version>" to the WHERE the matching header update uses; for
// UpdateByObjKey it comes between the object key and the index key.
std::vector<VersionCase> VersionCases()
{
    const IndexHeaderValues v = Sample();
    // Select.substr(7) removes "SELECT ", giving "SELECT ih_version_no, ih_obj_key, ...".
    const std::wstring select = L"SELECT ih_version_no, " + Select.substr(7);
    // The same columns as InsertColumns with ih_version_no in front, wrapped in parentheses and
    // ending in a space before VALUES.
    const std::wstring insertColumns =
        L"(ih_version_no, ih_obj_key, ih_index_key, ih_index_name, ih_table, ih_schema, ih_description, ih_index_type, "
        L"ih_partition_type, ih_key_type, ih_foreign_flag, ih_pre_drop_flag, ih_unique, ih_rebuild_freq, ih_active, "
        L"ih_rebuilt, ih_created, ih_updated, ih_tablespace, ih_initial_kb, ih_next_kb, ih_min_extents, "
        L"ih_max_extents, "
        L"ih_pct_increase, ih_status, ih_column_count, ih_parallel, ih_doc_1, ih_doc_2, ih_doc_3, ih_attributes, "
        L"ih_pct_free, ih_buffer_pool_ind, ih_clustered_ind, ih_index_options, ih_index_partition, "
        L"ih_index_order_by, "
        L"ih_where, ih_pct_free2, ih_min_pct_used) ";
    // In InsertValues' output the only "', NULL, 'ts'" is ih_updated, sitting between the quoted
    // ih_created and ih_tablespace. That is why the Db2 regex replaces just that one NULL. The
    // version updates write "SET" followed by five spaces, and the expected texts copy that
    // spacing.
    return {
        // The caller's key type ('A') is stored, not NULL; DB2 gets its absent timestamp as a typed NULL.
        {"Db2", "Insert", [v](IIndexHeaderVTable& t) { t.Insert(3, v); },
         L"INSERT INTO DWH.qv_index_header_v " + insertColumns + L"VALUES (3, "
             + std::regex_replace(InsertValues(false), std::wregex(L"', NULL, 'ts'"),
                                  L"', CAST(NULL AS TIMESTAMP), 'ts'")
             + L");"},
        {"Oracle", "Insert", [v](IIndexHeaderVTable& t) { t.Insert(3, v); },
         L"INSERT INTO dw.qv_index_header_v " + insertColumns + L"VALUES (3, " + InsertValues(true) + L")"},
        {"Teradata", "GetByObjKey", [](IIndexHeaderVTable& t) { t.GetByObjKey(12); },
         select + L"FROM dwh.qv_index_header_v\nWHERE ih_obj_key = 12;"},
        {"Teradata", "GetByIndexKey", [](IIndexHeaderVTable& t) { t.GetByIndexKey(40); },
         select + L"FROM dwh.qv_index_header_v\nWHERE ih_index_key = 40;"},
        {"Oracle", "GetByIndexName", [](IIndexHeaderVTable& t) { t.GetByIndexName(L"O'Brien"); },
         select + L"FROM dw.qv_index_header_v\nWHERE UPPER(ih_index_name) = UPPER('O''Brien')"},
        {"SqlServer", "GetByKeyType", [](IIndexHeaderVTable& t) { t.GetByKeyType(L"P"); },
         select + L"FROM dbo.qv_index_header_v\nWHERE UPPER(ih_key_type) = UPPER('P');"},
        {"SqlServer", "UpdateByObjKey", [v](IIndexHeaderVTable& t) { t.UpdateByObjKey(3, v); },
         L"UPDATE dbo.qv_index_header_v SET     ih_version_no = 3, " + Assignments(RowOrderWithout({L"ih_obj_key"}))
             + L" WHERE ih_obj_key = 12 AND ih_version_no = 3 AND ih_index_key = 40;"},
        {"SqlServer", "UpdateByIndexKey", [v](IIndexHeaderVTable& t) { t.UpdateByIndexKey(40, 3, v); },
         L"UPDATE dbo.qv_index_header_v SET     ih_version_no = 3, "
             + Assignments(RowOrderWithout({L"ih_obj_key", L"ih_index_key"}))
             + L" WHERE ih_index_key = 40 AND ih_version_no = 3;"},
        {"SqlServer", "UpdateByIndexName", [v](IIndexHeaderVTable& t) { t.UpdateByIndexName(L"ix", 3, v); },
         L"UPDATE dbo.qv_index_header_v SET     ih_version_no = 3, "
             + Assignments(RowOrderWithout({L"ih_obj_key", L"ih_index_name"}))
             + L" WHERE UPPER(ih_index_name) = UPPER('ix') AND ih_version_no = 3 AND ih_obj_key = 12;"},
        {"SqlServer", "UpdateByKeyType", [v](IIndexHeaderVTable& t) { t.UpdateByKeyType(L"A", 3, v); },
         L"UPDATE dbo.qv_index_header_v SET     ih_version_no = 3, "
             + Assignments(RowOrderWithout({L"ih_obj_key", L"ih_key_type"}))
             + L" WHERE UPPER(ih_key_type) = UPPER('A') AND ih_version_no = 3 AND ih_obj_key = 12 AND ih_index_key "
               L"= 40;"},
        {"Teradata", "DeleteByObjKey", [](IIndexHeaderVTable& t) { t.DeleteByObjKey(12); },
         L"DELETE FROM dwh.qv_index_header_v WHERE ih_obj_key = 12;"},
        {"Teradata", "DeleteByIndexKey", [](IIndexHeaderVTable& t) { t.DeleteByIndexKey(40); },
         L"DELETE FROM dwh.qv_index_header_v WHERE ih_index_key = 40;"},
        {"Oracle", "DeleteByIndexName", [](IIndexHeaderVTable& t) { t.DeleteByIndexName(L"ix"); },
         L"DELETE FROM dw.qv_index_header_v WHERE UPPER(ih_index_name) = UPPER('ix')"},
        {"Db2", "DeleteByKeyType", [](IIndexHeaderVTable& t) { t.DeleteByKeyType(L"P"); },
         L"DELETE FROM DWH.qv_index_header_v WHERE UPPER(ih_key_type) = UPPER('P');"},
    };
}
} // namespace

// All cases run inside this one test. The SCOPED_TRACE label is what tells a failing case apart.
TEST(IndexHeaderTableTextTest, EachOperationWritesItsTextInEachDialect)
{
    for (const Case& c : HeaderCases())
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        // A fresh statement for each case keeps earlier cases' texts out of the comparison.
        // Comparing against a one-element vector also proves the call issued exactly one
        // statement.
        auto statement = std::make_shared<RecordingStatement>();
        c.run(*MakeHeader(c.variant, statement));
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
    }
}

// Same loop as the header test, run over the version-table cases and MakeVersion.
TEST(IndexHeaderTableTextTest, VersionTableWritesItsTextInEachDialect)
{
    for (const VersionCase& c : VersionCases())
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        c.run(*MakeVersion(c.variant, statement));
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
    }
}

TEST(IndexHeaderTableTextTest, TimestampOutOfRangeIsRefusedBeforeAnythingRuns)
{
    IndexHeaderValues v = Sample();
    // Month 13 is out of range. Both the header Insert and the version UpdateByIndexKey must
    // reject it with std::invalid_argument in both dialects.
    v.ih_updated = TIMESTAMP_STRUCT{2024, 13, 5, 7, 8, 9, 0};
    for (const std::string variant : {"SqlServer", "Oracle"})
    {
        auto statement = std::make_shared<RecordingStatement>();
        EXPECT_THROW(MakeHeader(variant, statement)->Insert(v), std::invalid_argument) << variant;
        EXPECT_THROW(MakeVersion(variant, statement)->UpdateByIndexKey(40, 1, v), std::invalid_argument) << variant;
        // Both calls share one statement, so an empty texts vector shows that neither call passed
        // any text to the statement before throwing.
        EXPECT_TRUE(statement->texts.empty());
    }
}

/*
 * Supplies the single fixture row that the stage table text tests render. Every expected literal
 * in those tests follows from a value set here, so changing one field means changing the matching
 * text there. Columns not assigned keep their defaults, and the tests expect those as ''.
 */
#pragma once

#include "DaoLib/stage/IStageTabTable.h"

#include <string>

// A stage table's values with a distinct value in every column: texts "<column>'" (a quote in each), numbers
// counting up from base, times on 2024-02-29 at 13:14:15 and 16.5 seconds past.
inline Quorvelant::Dao::IStageTabTable::Values StageTabValues(std::int32_t objKey, std::int32_t base = 1)
{
    Quorvelant::Dao::IStageTabTable::Values v;
    v.st_obj_key = objKey;
    v.st_table_name = L"stage_o'x";
    v.st_short_name = L"so'x";
    v.st_schema = L"sch";
    v.st_description = L"";
    v.st_active = L"Y";
    v.st_type_ind = L"S";
    // TIMESTAMP_STRUCT's last field is the fraction in nanoseconds, so 0 here means a whole
    // second.
    v.st_created = TIMESTAMP_STRUCT{2024, 2, 29, 13, 14, 15, 0};
    v.st_updated = std::nullopt;
    v.st_tablespace = L"ts";
    v.st_initial_kb = base;
    v.st_next_kb = base + 1;
    v.st_min_extents = base + 2;
    v.st_max_extents = base + 3;
    // Negated, so the rendering of a minus sign is covered (base 1 gives -5).
    v.st_pct_increase = -(base + 4);
    v.st_build_key = 7;
    v.st_update_key = 8;
    v.st_author = L"au";
    // 500000000 nanoseconds is half a second, which Teradata renders as .5000000.
    v.st_dbcreated_dt = TIMESTAMP_STRUCT{2024, 2, 29, 16, 0, 0, 500000000};
    v.st_dbmodified_dt = std::nullopt;
    v.st_post_fix = L"pf";
    v.st_gen_spec = L"gs";
    v.st_where = L"w";
    v.st_doc_1 = L"d1";
    v.st_doc_8 = L"d8";
    v.st_attributes = L"at";
    v.st_pct_free = base + 5;
    v.st_buffer_pool_ind = L"B";
    v.st_doc_9 = L"d9";
    // A 4000-character text, so long values are rendered in full.
    v.st_doc_16 = std::wstring(4000, L'x');
    v.st_primary_index_unique = L"U";
    v.st_comments = L"co";
    v.st_multiset_ind = L"M";
    v.st_fallback_ind = L"F";
    v.st_data_block_size = L"64K";
    v.st_tablespace2 = L"t2";
    v.st_indexspace = L"ix";
    return v;
}

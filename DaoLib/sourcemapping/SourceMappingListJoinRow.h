/*
 * Declares the fields of one row of the source-mapping list from a single column list, where some
 * entries carry the select text used in place of the field name. That text reads the up, upt, us,
 * ust, bp, bpt, bs and bst aliases that SourceMappingListJoin::List joins, and the .cpp repeats
 * each name and text for binding.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A source mapping in the list: its parent with the parent's target, and its update and build procedures or scripts with their templates and modified flags.
class SourceMappingListJoinRow
{
public:
// A fourth argument is the select text for the field: a column of a joined alias, or a CASE that
// computes a flag under the field's own name. up and bp read procedure headers, us and bs script
// headers, the t-suffixed ones template headers. A NULL updated time, also when the left join
// finds no header, gives 'N'; procedures give 'Y' when created <= updated, scripts only when
// created < updated, so equal times give 'Y' for up_modified and bp_modified but 'N' for
// us_modified and bs_modified.
#define YVD_COLUMNS(COLUMN)                                                                                                  \
    COLUMN(smt_parent_obj_key, Long, 1)                                                                                      \
    COLUMN(oo_name, Text, 64)                                                                                                \
    COLUMN(oo_type_key, Long, 1)                                                                                             \
    COLUMN(smt_source_mapping_key, Long, 1)                                                                                  \
    COLUMN(smt_table_name, Text, 64)                                                                                         \
    COLUMN(oo_target_key, Long, 1)                                                                                           \
    COLUMN(dt_name, Text, 64)                                                                                                \
    COLUMN(smt_update_key, Long, 1)                                                                                          \
    COLUMN(up_name, Text, 64, L"up.ph_name")                                                                                 \
    COLUMN(upt_name, Text, 64, L"upt.th_name")                                                                               \
    COLUMN(                                                                                                                  \
        up_modified, Text, 1,                                                                                                \
        L"(CASE WHEN up.ph_updated IS NULL THEN 'N' WHEN up.ph_created <= up.ph_updated THEN 'Y' ELSE 'N' END) up_modified") \
    COLUMN(us_name, Text, 64, L"us.sh_name")                                                                                 \
    COLUMN(ust_name, Text, 64, L"ust.th_name")                                                                               \
    COLUMN(                                                                                                                  \
        us_modified, Text, 1,                                                                                                \
        L"(CASE WHEN us.sh_updated IS NULL THEN 'N' WHEN us.sh_created < us.sh_updated THEN 'Y' ELSE 'N' END) us_modified")  \
    COLUMN(smt_build_key, Long, 1)                                                                                           \
    COLUMN(bp_name, Text, 64, L"bp.ph_name")                                                                                 \
    COLUMN(bpt_name, Text, 64, L"bpt.th_name")                                                                               \
    COLUMN(                                                                                                                  \
        bp_modified, Text, 1,                                                                                                \
        L"(CASE WHEN bp.ph_updated IS NULL THEN 'N' WHEN bp.ph_created <= bp.ph_updated THEN 'Y' ELSE 'N' END) bp_modified") \
    COLUMN(bs_name, Text, 64, L"bs.sh_name")                                                                                 \
    COLUMN(bst_name, Text, 64, L"bst.th_name")                                                                               \
    COLUMN(                                                                                                                  \
        bs_modified, Text, 1,                                                                                                \
        L"(CASE WHEN bs.sh_updated IS NULL THEN 'N' WHEN bs.sh_created < bs.sh_updated THEN 'Y' ELSE 'N' END) bs_modified")
    // Expands the list into the row's fields, which GetColumnBindings binds.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

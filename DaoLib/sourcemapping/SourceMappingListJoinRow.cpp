/*
 * Binds each field of a source-mapping list row to the select text that fills it, in the header's
 * column order.
 */
#include "DaoLib/sourcemapping/SourceMappingListJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingListJoinRow::GetColumnBindings()
{
    // For fields read through a join alias the binding name is the qualified column or the CASE
    // expression ending in the field's name, the same text as the header's fourth argument. The
    // aliases must match those SourceMappingListJoin::List writes, and the bare names must be
    // unambiguous across its joined tables.
    return {
        {L"smt_parent_obj_key", &smt_parent_obj_key, 1, 0},
        {L"oo_name", &oo_name, 64, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
        {L"smt_source_mapping_key", &smt_source_mapping_key, 1, 0},
        {L"smt_table_name", &smt_table_name, 64, 0},
        {L"oo_target_key", &oo_target_key, 1, 0},
        {L"dt_name", &dt_name, 64, 0},
        {L"smt_update_key", &smt_update_key, 1, 0},
        {L"up.ph_name", &up_name, 64, 0},
        {L"upt.th_name", &upt_name, 64, 0},
        {L"(CASE WHEN up.ph_updated IS NULL THEN 'N' WHEN up.ph_created <= up.ph_updated THEN 'Y' ELSE 'N' END) up_modified",
         &up_modified, 1, 0},
        {L"us.sh_name", &us_name, 64, 0},
        {L"ust.th_name", &ust_name, 64, 0},
        {L"(CASE WHEN us.sh_updated IS NULL THEN 'N' WHEN us.sh_created < us.sh_updated THEN 'Y' ELSE 'N' END) us_modified",
         &us_modified, 1, 0},
        {L"smt_build_key", &smt_build_key, 1, 0},
        {L"bp.ph_name", &bp_name, 64, 0},
        {L"bpt.th_name", &bpt_name, 64, 0},
        {L"(CASE WHEN bp.ph_updated IS NULL THEN 'N' WHEN bp.ph_created <= bp.ph_updated THEN 'Y' ELSE 'N' END) bp_modified",
         &bp_modified, 1, 0},
        {L"bs.sh_name", &bs_name, 64, 0},
        {L"bst.th_name", &bst_name, 64, 0},
        {L"(CASE WHEN bs.sh_updated IS NULL THEN 'N' WHEN bs.sh_created < bs.sh_updated THEN 'Y' ELSE 'N' END) bs_modified",
         &bs_modified, 1, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Binds all seventeen qv_view_repl columns to their members in the order the row declares them.
 * Texts carry their declared lengths, such as 256 for the view name and 24 for the lock mode;
 * numbers and timestamps carry 1.
 */
#include "DaoLib/attributes/ViewReplTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ViewReplTableRow::GetColumnBindings()
{
    return {
        {L"vr_obj_key", &vr_obj_key, 1, 0},
        {L"vr_repl_key", &vr_repl_key, 1, 0},
        {L"vr_view_name", &vr_view_name, 256, 0},
        {L"vr_target_key", &vr_target_key, 1, 0},
        {L"vr_schema", &vr_schema, 64, 0},
        {L"vr_database", &vr_database, 64, 0},
        {L"vr_description", &vr_description, 4000, 0},
        {L"vr_active", &vr_active, 1, 0},
        {L"vr_order", &vr_order, 1, 0},
        {L"vr_created", &vr_created, 1, 0},
        {L"vr_updated", &vr_updated, 1, 0},
        {L"vr_dbcreated_dt", &vr_dbcreated_dt, 1, 0},
        {L"vr_dbmodified_dt", &vr_dbmodified_dt, 1, 0},
        {L"vr_view_where", &vr_view_where, 4000, 0},
        {L"vr_type_ind", &vr_type_ind, 1, 0},
        {L"vr_attributes", &vr_attributes, 4000, 0},
        {L"vr_lock_mode", &vr_lock_mode, 24, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Binds the connection's seven dc_ columns and the set's three mws_ columns by name, in member
 * order. Text widths repeat the row's column list, and each Long takes 1.
 */
#include "DaoLib/lineage/DataTypeMappingByConnectionJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> DataTypeMappingByConnectionJoinRow::GetColumnBindings()
{
    return {
        {L"dc_obj_key", &dc_obj_key, 1, 0},
        {L"dc_name", &dc_name, 64, 0},
        {L"dc_type", &dc_type, 1, 0},
        {L"dc_method", &dc_method, 64, 0},
        {L"dc_database_id", &dc_database_id, 1024, 0},
        {L"dc_attributes", &dc_attributes, 4000, 0},
        {L"dc_db_type_ind", &dc_db_type_ind, 1, 0},
        {L"mws_wizard_set_key", &mws_wizard_set_key, 1, 0},
        {L"mws_name", &mws_name, 64, 0},
        {L"mws_description", &mws_description, 4000, 0},
    };
}
} // namespace Quorvelant::Dao

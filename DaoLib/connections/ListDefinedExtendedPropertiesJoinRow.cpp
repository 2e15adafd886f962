/*
 * Binds a listing row's four columns to its members; the object columns carry obj because
 * qv_obj_object is joined twice.
 */
#include "DaoLib/connections/ListDefinedExtendedPropertiesJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ListDefinedExtendedPropertiesJoinRow::GetColumnBindings()
{
    return {
        {L"epd_variable_name", &epd_variable_name, 64, 0},
        {L"epd_display_name", &epd_display_name, 64, 0},
        {L"obj.oo_type_key", &oo_type_key, 1, 0},
        {L"obj.oo_name", &oo_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao

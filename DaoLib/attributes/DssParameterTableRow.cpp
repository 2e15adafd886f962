/*
 * Maps each field of a dss_parameter row to its column name and width for binding.
 */
#include "DaoLib/attributes/DssParameterTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> DssParameterTableRow::GetColumnBindings()
{
    // The widths repeat those in the row's column list.
    return {
        {L"dss_parameter_name", &dss_parameter_name, 256, 0},
        {L"dss_parameter_value", &dss_parameter_value, 4000, 0},
        {L"dss_parameter_comments", &dss_parameter_comments, 256, 0},
        {L"dss_parameter_type", &dss_parameter_type, 1, 0},
    };
}
} // namespace Quorvelant::Dao

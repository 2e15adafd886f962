/*
 * Binds the four columns of qv_database_type_attributes to this row, with widths 512 for the key
 * and 4000 for the value.
 */
#include "DaoLib/connections/DatabaseTypeAttributesTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> DatabaseTypeAttributesTableRow::GetColumnBindings()
{
    return {
        {L"dta_key", &dta_key, 512, 0},
        {L"dta_part_number", &dta_part_number, 1, 0},
        {L"dta_db_type", &dta_db_type, 1, 0},
        {L"dta_value", &dta_value, 4000, 0},
    };
}
} // namespace Quorvelant::Dao

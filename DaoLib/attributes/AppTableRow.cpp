/*
 * Gives the row reader one entry per qv_app column: its name, the address of the member that
 * receives it, the size the header gives it, and 0. Entries follow the header's YVD_COLUMNS order
 * and sizes, so a column added there needs an entry here too.
 */
#include "DaoLib/attributes/AppTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> AppTableRow::GetColumnBindings()
{
    // The addresses point into this object, so the list is only usable while this row exists.
    return {
        {L"ap_app_key", &ap_app_key, 1, 0},
        {L"ap_identifier", &ap_identifier, 12, 0},
        {L"ap_version", &ap_version, 12, 0},
        {L"ap_name", &ap_name, 256, 0},
        {L"ap_description", &ap_description, 4000, 0},
        {L"ap_status", &ap_status, 256, 0},
        {L"ap_installed", &ap_installed, 1, 0},
        {L"ap_add_count", &ap_add_count, 1, 0},
        {L"ap_replace_count", &ap_replace_count, 1, 0},
        {L"ap_create_count", &ap_create_count, 1, 0},
        {L"ap_alter_count", &ap_alter_count, 1, 0},
        {L"ap_compile_count", &ap_compile_count, 1, 0},
        {L"ap_user_key", &ap_user_key, 1, 0},
        {L"ap_delete_count", &ap_delete_count, 1, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Lists the column bindings of the qv_meta header row, giving each column's name, the address of
 * the member that receives its value and the width from the header's column list, in that list's
 * order.
 */
#include "DaoLib/objects/MetaTableRow.h"

namespace Quorvelant::Dao
{
// Each entry points into this object, so the bindings are valid only while this row exists at its
// current address.
std::vector<Rdbms::ColumnBinding> MetaTableRow::GetColumnBindings()
{
    // The names, order and widths repeat the header's YVD_COLUMNS list one for one, 22 entries; a
    // column added there needs its entry here too.
    return {
        {L"meta_name", &meta_name, 64, 0},
        {L"meta_type_code", &meta_type_code, 1, 0},
        {L"meta_type_desc", &meta_type_desc, 40, 0},
        {L"meta_tables", &meta_tables, 64, 0},
        {L"meta_database", &meta_database, 1024, 0},
        {L"meta_dss_schema", &meta_dss_schema, 1024, 0},
        {L"meta_satellite_ind", &meta_satellite_ind, 1, 0},
        {L"meta_parent_schema", &meta_parent_schema, 64, 0},
        {L"meta_version_table_delete", &meta_version_table_delete, 1, 0},
        {L"meta_version_table_create", &meta_version_table_create, 1, 0},
        {L"meta_version_script_delete", &meta_version_script_delete, 1, 0},
        {L"meta_version_script_save", &meta_version_script_save, 1, 0},
        {L"meta_version_proc_delete", &meta_version_proc_delete, 1, 0},
        {L"meta_version_proc_compile", &meta_version_proc_compile, 1, 0},
        {L"meta_version_connect_delete", &meta_version_connect_delete, 1, 0},
        {L"meta_version_connect_save", &meta_version_connect_save, 1, 0},
        {L"meta_version_template_save", &meta_version_template_save, 1, 0},
        {L"meta_version_index_delete", &meta_version_index_delete, 1, 0},
        {L"meta_icon_set", &meta_icon_set, 1, 0},
        {L"meta_flags", &meta_flags, 64, 0},
        {L"meta_wizard_set_key", &meta_wizard_set_key, 1, 0},
        {L"meta_version_template_delete", &meta_version_template_delete, 1, 0},
    };
}
} // namespace Quorvelant::Dao

/*
 * Builds the binding list for one object column row from the kind's column prefix, in a fixed
 * order: twenty leading entries, sixteen numbered doc entries, then thirteen trailing ones. All
 * but oo_type_key and oo_name take the prefix; those two come unprefixed from the joined
 * qv_obj_object.
 */
#include "DaoLib/objects/ObjColumnsTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ObjColumnsTableRow::GetColumnBindings(const std::wstring& prefix)
{
    // The prefix comes without its underscore and every suffix starts with one, so "ec" and
    // "_title" give ec_title.
    const auto column = [&prefix](const wchar_t* suffix) { return prefix + suffix; };
    const bool loadOrExport = prefix == L"lc" || prefix == L"ec";
    const std::wstring missing = L"CAST(NULL AS CHAR)";
    std::vector<Rdbms::ColumnBinding> bindings{
        {column(L"_obj_key"), &obj_key, 1, 0},
        {L"oo_type_key", &oo_type_key, 1, 0},
        {column(L"_col_key"), &col_key, 1, 0},
        {L"oo_name", &oo_name, 64, 0},
        {column(L"_col_name"), &col_name, 64, 0},
        {column(L"_display_name"), &display_name, 256, 0},
        {column(L"_data_type"), &data_type, 256, 0},
        {column(L"_nulls_flag"), &nulls_flag, 1, 0},
        {column(L"_numeric_flag"), &numeric_flag, 1, 0},
        {column(L"_additive_flag"), &additive_flag, 1, 0},
        {column(L"_attribute_flag"), &attribute_flag, 1, 0},
        {column(L"_format"), &format, 64, 0},
        {column(L"_src_table"), &src_table, 4000, 0},
        {column(L"_src_column"), &src_column, 4000, 0},
        {column(L"_src_strategy"), &src_strategy, 4000, 0},
        {column(L"_order"), &order, 1, 0},
        {column(L"_attributes"), &attributes, 4000, 0},
        {column(L"_transform_type"), &transform_type, 1, 0},
        {column(L"_transform_model"), &transform_model, 4000, 0},
        {column(L"_transform_code"), &transform_code, 4000, 0},
    };
    // The names come from the array size: index 0 gives <prefix>_doc_1 and index 15 gives
    // <prefix>_doc_16.
    for (std::size_t i = 0; i < doc.size(); ++i)
        bindings.push_back({column(L"_doc_") + std::to_wstring(i + 1), &doc[i], 4000, 0});
    // The three conditional entries keep their place in the list whichever prefix is given, so the
    // members after them bind at the same positions for every kind.
    bindings.insert(bindings.end(),
                    {
                        {column(L"_primary_index_ind"), &primary_index_ind, 1, 0},
                        {column(L"_default_value"), &default_value, 1024, 0},
                        {column(L"_case_flag"), &case_flag, 1, 0},
                        {column(L"_title"), &title, 64, 0},
                        {column(L"_compress_flag"), &compress_flag, 1, 0},
                        {column(L"_compress_value"), &compress_value, 4000, 0},
                        {column(L"_comments"), &comments, 256, 0},
                        {column(L"_update_flag"), &update_flag, 1, 0},
                        {column(L"_display_type"), &display_type, 64, 0},
                        {loadOrExport ? missing : column(L"_join_flag"), &join_flag, 1, 0},
                        {loadOrExport ? missing : column(L"_key_type"), &key_type, 1, 0},
                        {prefix == L"lc" ? missing : column(L"_pre_join_source"), &pre_join_source, 64, 0},
                        {column(L"_ind_1"), &ind_1, 1, 0},
                    });
    // The bindings hold addresses of this row's members, so they are valid only while this row
    // lives at the same address.
    return bindings;
}
} // namespace Quorvelant::Dao

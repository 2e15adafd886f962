/*
 * Builds the column bindings of an ObjTableTableRow for any table table. For each member it
 * chooses the prefixed column, or a constant expression where that kind's table has no such
 * column.
 */
#include "DaoLib/objects/ObjTableTableRow.h"

namespace Quorvelant::Dao
{
bool HasNoDisplayNameColumn(const std::wstring& prefix)
{
    return prefix == L"et" || prefix == L"lt" || prefix == L"st" || prefix == L"smt";
}

std::vector<Rdbms::ColumnBinding> ObjTableTableRow::GetColumnBindings(const std::wstring& prefix)
{
    const auto column = [&prefix](const wchar_t* suffix) { return prefix + suffix; };
    // et and lt lack the build and update keys, which read as 0, and they also lack _type_ind,
    // _gen_spec and _where.
    const bool exportOrLoad = prefix == L"et" || prefix == L"lt";
    // smt lacks _schema, _active, _author, _type_ind and _comments, and, like et, lt and st,
    // _display_name.
    const bool sourceMapping = prefix == L"smt";
    const std::wstring missing = L"CAST(NULL AS CHAR)";
    const auto unless = [&](bool absent, const wchar_t* suffix) { return absent ? missing : column(suffix); };
    std::vector<Rdbms::ColumnBinding> bindings{
        {column(L"_obj_key"), &obj_key, 1, 0},
        {column(L"_table_name"), &table_name, 64, 0},
        {unless(HasNoDisplayNameColumn(prefix), L"_display_name"), &display_name, 256, 0},
        {column(L"_short_name"), &short_name, 22, 0},
        {unless(sourceMapping, L"_schema"), &schema, 64, 0},
        {column(L"_description"), &description, 4000, 0},
        {unless(sourceMapping, L"_active"), &active, 1, 0},
        {exportOrLoad ? std::wstring(L"0") : column(L"_build_key"), &build_key, 1, 0},
        {exportOrLoad ? std::wstring(L"0") : column(L"_update_key"), &update_key, 1, 0},
        {unless(sourceMapping, L"_author"), &author, 64, 0},
        {unless(exportOrLoad || sourceMapping, L"_type_ind"), &type_ind, 1, 0},
        {unless(exportOrLoad, L"_gen_spec"), &gen_spec, 4000, 0},
        {column(L"_attributes"), &attributes, 4000, 0},
    };
    // Adds _doc_1 to _doc_16 after the attributes, one for each element of doc, so the bindings
    // keep the member order.
    for (std::size_t i = 0; i < doc.size(); ++i)
        bindings.push_back({column(L"_doc_") + std::to_wstring(i + 1), &doc[i], 4000, 0});
    bindings.push_back({unless(exportOrLoad, L"_where"), &where, 4000, 0});
    bindings.push_back({unless(sourceMapping, L"_comments"), &comments, 256, 0});
    return bindings;
}
} // namespace Quorvelant::Dao

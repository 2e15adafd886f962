/*
 * Describes how the fields of a qv_meta_doc row bind to result columns.
 */
#include "DaoLib/connections/MetaDocTableRow.h"

#include <string>

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> MetaDocTableRow::GetColumnBindings()
{
    std::vector<Rdbms::ColumnBinding> bindings{{L"md_obj_type_key", &md_obj_type_key, 1, 0},
                                               {L"md_active", &md_active, 1, 0}};
    // Builds each family's sixteen bindings with the same one-based naming as MetaDocTable's
    // ColumnName; widths are 256 for labels, 24 for shorts and 1 elsewhere.
    const auto add = [&](const wchar_t* family, auto& columns, std::size_t width) {
        for (std::size_t i = 0; i < EntryCount; ++i)
            bindings.push_back({std::wstring(family) + L"_" + std::to_wstring(i + 1), &columns[i], width, 0});
    };
    add(L"md_label", md_label, 256);
    add(L"md_short", md_short, 24);
    add(L"md_before", md_before, 1);
    add(L"md_user", md_user, 1);
    add(L"md_order", md_order, 1);
    add(L"md_cascade", md_cascade, 1);
    return bindings;
}
} // namespace Quorvelant::Dao

#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <array>
#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_meta_doc: the documentation labels of one object type, sixteen numbered entries of six
// columns each; entry n is at position n - 1 of each family.
class MetaDocTableRow
{
public:
    static constexpr std::size_t EntryCount = 16;
    using Texts = std::array<Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>, EntryCount>;

    Rdbms::ScalarDataType<long, SQL_C_SLONG> md_obj_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> md_active;
    Texts md_label;
    Texts md_short;
    Texts md_before;
    Texts md_user;
    std::array<Rdbms::ScalarDataType<long, SQL_C_SLONG>, EntryCount> md_order;
    Texts md_cascade;

    // Select list, bind order and column numbers: the key, md_active, then each family for n = 1 to 16.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

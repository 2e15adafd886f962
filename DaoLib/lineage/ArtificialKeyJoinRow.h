#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"

#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// A column flagged as its object's artificial key, with the key's sequence from the header table; the names
// are built from the header prefix and the column prefix of the object type.
class ArtificialKeyJoinRow
{
public:
    ArtificialKeyJoinRow(std::wstring headerPrefix, std::wstring columnPrefix);

    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> col_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> data_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> artificial_seq;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();

private:
    std::wstring headerPrefix;
    std::wstring columnPrefix;
};
} // namespace Quorvelant::Dao

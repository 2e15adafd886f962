#pragma once

#include "rdbms/IDataType.h"

#include <cstddef>
#include <string>

namespace Quorvelant::Rdbms
{
// One entry of a row record's column list; its column number is its position in the list plus one.
struct ColumnBinding
{
    // As the select list writes it: a column name or an SQL expression.
    std::wstring columnName;
    // Not owned; must outlive the binding.
    IDataType* target = nullptr;
    // 1 for a scalar, the most characters for a text.
    size_t itemCount = 1;
    // 1 lets a text that overran its buffer read as its first capacity - 1 characters.
    int flags = 0;
};
} // namespace Quorvelant::Rdbms

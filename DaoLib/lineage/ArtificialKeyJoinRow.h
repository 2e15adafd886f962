#pragma once

#include "DaoLib/core/RowColumns.h"

#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// A column flagged as its object's artificial key, with the key's sequence from the header table; the names
// are built from the header prefix and the column prefix of the object type.
class ArtificialKeyJoinRow
{
public:
    ArtificialKeyJoinRow(std::wstring headerPrefixIn, std::wstring columnPrefixIn)
        : headerPrefix(std::move(headerPrefixIn)), columnPrefix(std::move(columnPrefixIn))
    {
    }

#define YVD_COLUMNS(COLUMN)                                    \
    COLUMN(col_name, Text, 64, columnPrefix + L"_col_name")    \
    COLUMN(data_type, Text, 256, columnPrefix + L"_data_type") \
    COLUMN(artificial_seq, Text, 4000, headerPrefix + L"_artificial_seq")
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS

private:
    std::wstring headerPrefix;
    std::wstring columnPrefix;
};
} // namespace Quorvelant::Dao

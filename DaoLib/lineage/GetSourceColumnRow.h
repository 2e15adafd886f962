#pragma once

#include "DaoLib/core/RowColumns.h"

#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// Where one column of an object comes from: source table, column and transformation, with the connection, the
// source-mapping name, the object type and the load type where the kind has them (-1 or empty where not). The
// first four bindings are named after the type's column prefix, which only labels them.
class GetSourceColumnRow
{
public:
    explicit GetSourceColumnRow(std::wstring columnPrefixIn) : columnPrefix(std::move(columnPrefixIn)) {}

    // Bound in list order; the statement writes its own select list.
#define YVD_COLUMNS(COLUMN)                                               \
    COLUMN(src_table, Text, 64, columnPrefix + L"_src_table")             \
    COLUMN(src_column, Text, 64, columnPrefix + L"_src_column")           \
    COLUMN(transform_code, Text, 4000, columnPrefix + L"_transform_code") \
    COLUMN(connect_key, Long, 1, columnPrefix + L"_connect_key")          \
    COLUMN(smt_table_name, Text, 64)                                      \
    COLUMN(oo_type_key, Long, 1)                                          \
    COLUMN(lt_type, Text, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS

private:
    std::wstring columnPrefix;
};
} // namespace Quorvelant::Dao

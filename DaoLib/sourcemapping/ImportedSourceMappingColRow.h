#pragma once

#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <array>

namespace Quorvelant::Dao
{
// An imported column row of a source mapping as its caller fills it: the parent's column by name. A NULL text
// is an empty one.
class ImportedSourceMappingColRow
{
public:
    // The caller's own number of the row; the import does not read it.
    Rdbms::ScalarDataType<long, SQL_C_SLONG> row_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> parent_column_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> src_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> src_column;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> transform_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> transform_model;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> transform_code;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> join_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> src_strategy;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> pre_join_source;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> attributes;
    // Documentation texts 1 to 16.
    std::array<Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>, 16> docs;
};
} // namespace Quorvelant::Dao

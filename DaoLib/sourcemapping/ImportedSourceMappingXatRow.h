#pragma once

#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

namespace Quorvelant::Dao
{
// Imported extended attributes of a source mapping as their caller fills them. A NULL text is an empty one.
class ImportedSourceMappingXatRow
{
public:
    // The caller's own number of the row; the import does not read it.
    Rdbms::ScalarDataType<long, SQL_C_SLONG> row_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> custom_gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> custom_gen_spec_extend_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> custom_gen_spec_extend_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> custom_where;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> custom_where_extend_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> custom_where_extend_2;
};
} // namespace Quorvelant::Dao

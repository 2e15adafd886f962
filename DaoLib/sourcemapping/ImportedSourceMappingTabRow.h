#pragma once

#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <array>

namespace Quorvelant::Dao
{
// An imported source-mapping header as its caller fills it: the build and update procedures by object name.
// A NULL text is an empty one.
class ImportedSourceMappingTabRow
{
public:
    // The caller's own number of the row; the import does not read it.
    Rdbms::ScalarDataType<long, SQL_C_SLONG> row_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> short_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> build_procedure_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> update_procedure_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> where_clause;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> attributes;
    // Documentation texts 1 to 16.
    std::array<Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>, 16> docs;
};
} // namespace Quorvelant::Dao

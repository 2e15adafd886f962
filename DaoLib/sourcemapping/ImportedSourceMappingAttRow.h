#pragma once

#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

namespace Quorvelant::Dao
{
// Imported build attributes of a source mapping as their caller fills them: the update and custom
// templates by object name. A NULL text is an empty one.
class ImportedSourceMappingAttRow
{
public:
    // The caller's own number of the row; the import does not read it.
    Rdbms::ScalarDataType<long, SQL_C_SLONG> row_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> gen_spec_extend_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> gen_spec_extend_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> where_extend_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> where_extend_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> build_parameter;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> autoadd_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> autoadd_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> autoadd_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> autoadd_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> autoadd_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> autoadd_proc;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> update_template_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> custom_template_name;
};
} // namespace Quorvelant::Dao

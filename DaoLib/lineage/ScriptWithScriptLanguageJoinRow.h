#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A script header with its script language; sl_key has a buffer of its own, NULL without a language.
class ScriptWithScriptLanguageJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sh_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_purpose;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sh_user_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sh_connect_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_author;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_status;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_lock_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_template_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sh_template_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sh_script_language_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sl_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_file_extension;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_command;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

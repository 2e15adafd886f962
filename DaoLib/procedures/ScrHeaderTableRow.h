#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_scr_header: a host script header.
class ScrHeaderTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sh_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_purpose;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sh_user_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sh_connect_key;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> sh_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> sh_updated;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> sh_compiled;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_author;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_status;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_lock_ind;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sh_checkout_by;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> sh_checkout_till;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_checkout_reason;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_modified;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_created_by;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_last_modify_by;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_modify_history;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sh_template_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sh_template_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sh_script_language_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

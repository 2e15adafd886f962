#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_pro_header (and, after the version number, of qv_pro_header_v): a procedure header.
class ProHeaderTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ph_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_purpose;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ph_user_key;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ph_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ph_updated;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ph_compiled;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_author;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_status;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_lock_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_zmx_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_doc_3;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ph_checkout_by;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> ph_checkout_till;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_checkout_reason;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_modified;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_created_by;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_last_modify_by;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_modify_history;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ph_template_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ph_template_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ph_connect_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

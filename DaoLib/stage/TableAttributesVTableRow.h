#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One version copy of a qv_table_attributes row, in qv_table_attributes_v.
class TableAttributesVTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_version_no;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_text_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_text_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_text_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_text_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_text_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_text_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_text_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_text_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_text_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_text_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_text_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_text_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_ind_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_ind_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_ind_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_ind_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_ind_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_ind_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_ind_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_ind_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_ind_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_ind_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_ind_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ta_ind_12;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_1;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_2;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_3;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_4;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_5;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_6;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_7;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_8;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_9;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_10;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_11;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ta_val_12;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

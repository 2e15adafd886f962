#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_meta_admin: a type code with twelve texts, indicators and values, stored as given.
class MetaAdminTableRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_text_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_text_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_text_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_text_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_text_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_text_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_text_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_text_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_text_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_text_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_text_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_text_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_ind_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_ind_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_ind_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_ind_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_ind_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_ind_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_ind_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_ind_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_ind_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_ind_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_ind_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ma_ind_12;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ma_val_1;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ma_val_2;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ma_val_3;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ma_val_4;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ma_val_5;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ma_val_6;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ma_val_7;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ma_val_8;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ma_val_9;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ma_val_10;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ma_val_11;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> ma_val_12;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

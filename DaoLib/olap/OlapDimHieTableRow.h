#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One hierarchy of an OLAP dimension, in qv_olap_dim_hie.
class OlapDimHieTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> odh_hie_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> odh_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> odh_src_hie_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odh_hie_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odh_as_hie_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odh_description;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odh_all_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odh_display_folder;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odh_dup_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odh_keys_unique_ind;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odh_names_unique_ind;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> odh_order;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

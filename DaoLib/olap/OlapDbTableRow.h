#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One OLAP database, in qv_olap_db.
class OlapDbTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> odb_db_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_db_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_description;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> odb_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> odb_updated;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_status;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> odb_doc_8;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

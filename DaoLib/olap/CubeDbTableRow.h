#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One cube database, in qv_cube_db.
class CubeDbTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cdb_db_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_db_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_description;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> cdb_created;
    Rdbms::ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP> cdb_updated;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_status;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cdb_doc_8;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

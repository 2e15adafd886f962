#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A source mapping's build and update objects; a side without an object reads NULL.
class SourceMappingProceduresJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)                                            \
    COLUMN(smt_source_mapping_key, Long, 1)                            \
    COLUMN(smt_build_key, Long, 1)                                     \
    COLUMN(obj_build_oo_type_key, Long, 1, L"obj_build.oo_type_key")   \
    COLUMN(obj_build_oo_name, Text, 64, L"obj_build.oo_name")          \
    COLUMN(smt_update_key, Long, 1)                                    \
    COLUMN(obj_update_oo_type_key, Long, 1, L"obj_update.oo_type_key") \
    COLUMN(obj_update_oo_name, Text, 64, L"obj_update.oo_name")
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

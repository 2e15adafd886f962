#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_obj_group: a group of projects.
class ObjGroupTableRow
{
public:
#define YVD_COLUMNS(COLUMN)              \
    COLUMN(og_group_key, Long, 1)        \
    COLUMN(og_description, Text, 64)     \
    COLUMN(og_active, Text, 1)           \
    COLUMN(og_purpose, Text, 4000)       \
    COLUMN(og_create_user_key, Long, 1)  \
    COLUMN(og_modify_user_key, Long, 1)  \
    COLUMN(og_create_date, Timestamp, 1) \
    COLUMN(og_modify_date, Timestamp, 1) \
    COLUMN(og_type, Text, 64)            \
    COLUMN(og_user_doc_ind, Text, 1)     \
    COLUMN(og_tech_doc_ind, Text, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS

    // og_active is exactly "Y" or "y".
    bool IsActive() const;
};
} // namespace Quorvelant::Dao

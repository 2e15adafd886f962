/*
 * Declares the sixteen fields of a qv_cube_db row: key, name, description, two timestamps, status,
 * attributes, generation spec and eight doc texts.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One cube database, in qv_cube_db.
class CubeDbTableRow
{
public:
// Entries are field name, kind and width. GetColumnBindings repeats them in this order, so keep
// the two lists in step.
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(cdb_db_key, Long, 1)         \
    COLUMN(cdb_db_name, Text, 4000)     \
    COLUMN(cdb_description, Text, 4000) \
    COLUMN(cdb_created, Timestamp, 1)   \
    COLUMN(cdb_updated, Timestamp, 1)   \
    COLUMN(cdb_status, Text, 1)         \
    COLUMN(cdb_attributes, Text, 4000)  \
    COLUMN(cdb_gen_spec, Text, 4000)    \
    COLUMN(cdb_doc_1, Text, 4000)       \
    COLUMN(cdb_doc_2, Text, 4000)       \
    COLUMN(cdb_doc_3, Text, 4000)       \
    COLUMN(cdb_doc_4, Text, 4000)       \
    COLUMN(cdb_doc_5, Text, 4000)       \
    COLUMN(cdb_doc_6, Text, 4000)       \
    COLUMN(cdb_doc_7, Text, 4000)       \
    COLUMN(cdb_doc_8, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

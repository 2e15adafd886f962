/*
 * Describes one qv_olap_db row as a macro list handed to YVD_ROW_COLUMNS. OlapDbTable reads these
 * rows whole, by key or by name.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One OLAP database, in qv_olap_db.
class OlapDbTableRow
{
public:
// odb_db_key is the key InsertReadingNewKey returns, and odb_created and odb_updated both take the
// insert's current timestamp.
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(odb_db_key, Long, 1)         \
    COLUMN(odb_db_name, Text, 4000)     \
    COLUMN(odb_description, Text, 4000) \
    COLUMN(odb_created, Timestamp, 1)   \
    COLUMN(odb_updated, Timestamp, 1)   \
    COLUMN(odb_status, Text, 1)         \
    COLUMN(odb_attributes, Text, 4000)  \
    COLUMN(odb_gen_spec, Text, 4000)    \
    COLUMN(odb_doc_1, Text, 4000)       \
    COLUMN(odb_doc_2, Text, 4000)       \
    COLUMN(odb_doc_3, Text, 4000)       \
    COLUMN(odb_doc_4, Text, 4000)       \
    COLUMN(odb_doc_5, Text, 4000)       \
    COLUMN(odb_doc_6, Text, 4000)       \
    COLUMN(odb_doc_7, Text, 4000)       \
    COLUMN(odb_doc_8, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

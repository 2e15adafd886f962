#pragma once

#include "DaoLib/core/RowColumns.h"
#include "DaoLib/stage/TableAttributesTableRow.h"

namespace Quorvelant::Dao
{
// One row of qv_table_attributes_v: the version number, then the table attributes as that version held them.
class TableAttributesVTableRow : public TableAttributesTableRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(ta_version_no, Long, 1)
    YVD_ROW_COLUMNS_BEFORE(YVD_COLUMNS, TableAttributesTableRow);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RowColumns.h"
#include "DaoLib/indexes/IndexColTableRow.h"

namespace Quorvelant::Dao
{
// One row of qv_index_col_v: the version number, then the index column as that version held it.
class IndexColVTableRow : public IndexColTableRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(ic_version_no, Long, 1)
    YVD_ROW_COLUMNS_BEFORE(YVD_COLUMNS, IndexColTableRow);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

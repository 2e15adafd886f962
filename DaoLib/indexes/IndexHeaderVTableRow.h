#pragma once

#include "DaoLib/core/RowColumns.h"
#include "DaoLib/indexes/IndexHeaderTableRow.h"

namespace Quorvelant::Dao
{
// One row of qv_index_header_v: the version number, then the index header as that version held it.
class IndexHeaderVTableRow : public IndexHeaderTableRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(ih_version_no, Long, 1)
    YVD_ROW_COLUMNS_BEFORE(YVD_COLUMNS, IndexHeaderTableRow);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao

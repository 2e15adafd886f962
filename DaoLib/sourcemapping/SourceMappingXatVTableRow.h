#pragma once

#include "DaoLib/sourcemapping/SourceMappingXatTableRow.h"

#include <vector>

namespace Quorvelant::Dao
{
// A stored version of a xat row: the version number, then the live row's columns.
class SourceMappingXatVTableRow : public SourceMappingXatTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smx_version_no;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

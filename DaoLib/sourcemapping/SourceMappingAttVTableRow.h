#pragma once

#include "DaoLib/sourcemapping/SourceMappingAttTableRow.h"

#include <vector>

namespace Quorvelant::Dao
{
// A stored version of a att row: the version number, then the live row's columns.
class SourceMappingAttVTableRow : public SourceMappingAttTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sma_version_no;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/sourcemapping/SourceMappingColTableRow.h"

#include <vector>

namespace Quorvelant::Dao
{
// A stored version of a col row: the version number, then the live row's columns.
class SourceMappingColVTableRow : public SourceMappingColTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smc_version_no;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/sourcemapping/SourceMappingTabTableRow.h"

#include <vector>

namespace Quorvelant::Dao
{
// A stored version of a tab row: the version number, then the live row's columns.
class SourceMappingTabVTableRow : public SourceMappingTabTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_version_no;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

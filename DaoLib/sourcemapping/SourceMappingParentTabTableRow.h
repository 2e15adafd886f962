#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/ScalarDataType.h"

#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The keys of a parent's table row; column names from the kind's column prefix.
class SourceMappingParentTabTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> build_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> update_key;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings(const std::wstring& prefix);
};
} // namespace Quorvelant::Dao

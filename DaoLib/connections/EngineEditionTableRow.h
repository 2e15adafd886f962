#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// The version, engine edition number and edition name of the SQL Server that holds the repository.
class EngineEditionTableRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ProductVersion;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> EngineEdition;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> Edition;

    // Bound by position: the query writes its own select list.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao

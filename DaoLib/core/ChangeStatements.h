#pragma once

#include "rdbms/IStatement.h"

#include <string>

namespace Quorvelant::Dao
{
// Runs a searched UPDATE or DELETE and says whether it changed a row: false when the driver reports no data
// or, as an ODBC 2 driver does instead, counts no affected row.
bool RunChange(Rdbms::IStatement& statement, const std::wstring& text);
} // namespace Quorvelant::Dao

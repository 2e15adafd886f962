#pragma once

#include "rdbms/IStatement.h"

#include <string>

namespace Quorvelant::Dao
{
// Runs an UPDATE or DELETE and says whether it touched a row: false when the driver reports NoData or
// counts no row. Drivers in ODBC 2 behaviour report success for a searched change that matched nothing, so
// the row count decides where the driver gives one.
bool RunChangeStatement(Rdbms::IStatement& statement, const std::wstring& text);
} // namespace Quorvelant::Dao

#pragma once

#include "rdbms/IStatement.h"

#include <string>

namespace Quorvelant::Dao
{
// Runs an INSERT, UPDATE or DELETE and tells whether it changed a row: false when the driver reports no
// data or a row count of 0 (not every driver reports no data for a change that matched nothing), true
// otherwise, also when the driver cannot tell the count.
bool RunChange(Rdbms::IStatement& statement, const std::wstring& text);
} // namespace Quorvelant::Dao

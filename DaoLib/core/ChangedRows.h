#pragma once

#include "rdbms/IStatement.h"

#include <string>

namespace Quorvelant::Dao
{
// Runs an UPDATE or DELETE and tells whether it matched a row: false when the driver reports no data or a
// row count of 0 (some drivers report success for a change that matched nothing); true when the count is
// unknown.
bool RunChangeOfSomeRow(Rdbms::IStatement& statement, const std::wstring& text);
} // namespace Quorvelant::Dao

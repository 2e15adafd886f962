#pragma once

#include "rdbms/IStatement.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The one number a SELECT gives back, where NULL is an answer (the maximum of an empty table): empty for
// NULL or no row. A value of the wrong width raises "Data is not valid". The buffer is unbound again
// before returning.
std::optional<std::int32_t> ReadNullableNumber(Rdbms::IStatement& statement, const std::wstring& text);
} // namespace Quorvelant::Dao

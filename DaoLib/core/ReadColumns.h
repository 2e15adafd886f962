#pragma once

#include "rdbms/IStatement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// Reads of a query's first row into buffers of their own, bound for the one read and unbound again before
// returning, so that no later fetch writes into them.

// The first row's first column as a number: empty when there is no row or the value is NULL.
std::optional<std::int32_t> ReadOptionalNumber(Rdbms::IStatement& statement, const std::wstring& text);

// The first row's columnCount text columns, each bound with width characters: empty when there is no row;
// a NULL text reads as the empty text, and a text longer than width raises "Data is not valid".
std::optional<std::vector<std::wstring>> ReadTexts(Rdbms::IStatement& statement, const std::wstring& text,
                                                   std::size_t columnCount, std::size_t width);
} // namespace Quorvelant::Dao

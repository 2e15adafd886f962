#pragma once

#include "rdbms/ColumnBinding.h"

#include <string>
#include <vector>

namespace Quorvelant::Rdbms
{
// The column names of a row record joined with ", ", as a select or insert list.
std::wstring JoinColumnNames(const std::vector<ColumnBinding>& columns);
// The text with every single quote doubled; nothing else changes.
std::wstring EscapeSqlQuotes(const std::wstring& text);
// The text as an SQL string literal: escaped and put in single quotes.
std::wstring QuoteSqlLiteral(const std::wstring& text);
} // namespace Quorvelant::Rdbms

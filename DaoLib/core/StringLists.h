#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The texts in order with the separator between them; nothing before the first or after the last, and an
// empty list gives an empty text.
std::wstring JoinStrings(const std::vector<std::wstring>& texts, const std::wstring& separator);
// The same over a set, in its ascending order.
std::wstring JoinStringSet(const std::set<std::wstring>& texts, const std::wstring& separator);
// The decimal text of each key, in order: a "-" for negative ones, no grouping whatever the locale.
std::vector<std::wstring> ConvertIntsToWideStrings(const std::vector<std::int32_t>& values);
} // namespace Quorvelant::Dao

#pragma once

#include <cstddef>
#include <string>

namespace Quorvelant::Dao
{
// delimiter + text + delimiter, nothing escaped. Only for fixed texts of the program (a string literal); a
// caller's text goes into a statement as a Literal, which doubles its quotes.
template <std::size_t N>
std::wstring SurroundWith(const wchar_t (&text)[N], const wchar_t* delimiter)
{
    return std::wstring(delimiter) + text + delimiter;
}
} // namespace Quorvelant::Dao

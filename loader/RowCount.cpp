/*
 * Reads a row count by trimming blanks and tabs, requiring a leading digit, and taking it only
 * when from_chars consumes every character without overflow.
 */
#include "loader/RowCount.h"

#include <charconv>
#include <string_view>

std::optional<int64_t> ParseRowCount(const CString& text)
{
    std::string_view digits(text.str());
    const size_t first = digits.find_first_not_of(" \t");
    if (first == std::string_view::npos)
    {
        return std::nullopt;
    }
    // The last non-blank always exists here, since a first one was found: "  42 " becomes "42".
    digits = digits.substr(first, digits.find_last_not_of(" \t") - first + 1);
    // from_chars takes a minus sign: a count never has one.
    if (digits.front() < '0' || digits.front() > '9')
    {
        return std::nullopt;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
    {
        return std::nullopt;
    }
    return value;
}

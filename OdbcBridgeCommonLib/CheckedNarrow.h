#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quorvelant
{
// Range-checked integer conversion: the value in decimal, " is out of range: < " or " is out of range: > "
// and the bound that was crossed, as std::runtime_error.
template <typename To, typename From>
To CheckedNarrow(From value)
{
    static_assert(std::numeric_limits<To>::is_integer && std::numeric_limits<From>::is_integer);
    constexpr To Lowest = std::numeric_limits<To>::min();
    constexpr To Highest = std::numeric_limits<To>::max();
    if (std::cmp_less(value, Lowest))
        throw std::runtime_error(std::to_string(value) + " is out of range: < " + std::to_string(Lowest));
    if (std::cmp_greater(value, Highest))
        throw std::runtime_error(std::to_string(value) + " is out of range: > " + std::to_string(Highest));
    return static_cast<To>(value);
}
} // namespace Quorvelant

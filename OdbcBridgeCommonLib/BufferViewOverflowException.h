#pragma once

#include <cstdint>
#include <stdexcept>

namespace Quorvelant
{
// A write that does not fit the rest of a buffer view.
class BufferViewOverflowException : public std::runtime_error
{
public:
    BufferViewOverflowException(uint64_t needed, uint64_t left);

    uint64_t Needed() const { return needed; }
    uint64_t Left() const { return left; }

private:
    uint64_t needed;
    uint64_t left;
};
} // namespace Quorvelant

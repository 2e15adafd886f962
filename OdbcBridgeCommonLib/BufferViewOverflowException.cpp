/*
 * Builds the overflow message from the bytes the write needed and the room that was left, and
 * keeps both numbers for callers.
 */
#include "OdbcBridgeCommonLib/BufferViewOverflowException.h"

#include <string>

namespace Quorvelant
{
BufferViewOverflowException::BufferViewOverflowException(uint64_t needed, uint64_t left)
    : std::runtime_error("attempted to write " + std::to_string(needed) + " bytes to a buffer with room for only "
                         + std::to_string(left)),
      needed(needed), left(left)
{
}
} // namespace Quorvelant

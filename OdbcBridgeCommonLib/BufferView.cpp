/*
 * Implements the bounded byte cursor. Writes copy into the view and advance it; reads return
 * pointers into the view and advance it. Counted values carry a u32 count first. Writes check for
 * room before they copy and throw BufferViewOverflowException; a read that would pass the end
 * raises a numbered precondition failure.
 */
#include "OdbcBridgeCommonLib/BufferView.h"

#include "OdbcBridgeCommonLib/BufferViewOverflowException.h"
#include "OdbcBridgeCommonLib/CheckedNarrow.h"
#include "OdbcBridgeCommonLib/Precondition.h"

#include <cstring>

namespace Quorvelant
{
namespace
{
constexpr const char* Source = "OdbcBridgeCommonLib/BufferView.cpp";
constexpr int ReadPastEnd = 149;
constexpr int PartBeyondData = 182;
} // namespace

BufferView::BufferView(void* start, uint64_t size)
    : start(static_cast<uint8_t*>(start)), current(static_cast<uint8_t*>(start)), left(size)
{
}

BufferView BufferView::ForReading(const void* start, uint64_t size)
{
    return BufferView(const_cast<void*>(start), size);
}

void BufferView::WriteRaw(const void* data, uint64_t size)
{
    // The check runs before any copy, so a failed write leaves the cursor and the remaining room
    // as they were.
    if (left < size)
        throw BufferViewOverflowException(size, left);
    // An empty span may have a null data pointer, which memcpy must not receive.
    if (size > 0)
        std::memcpy(current, data, size);
    current += size;
    left -= size;
}

void BufferView::WriteBytes(std::span<const uint8_t> bytes)
{
    // CheckedNarrow throws std::runtime_error for more than 4294967295 elements, before any byte
    // is written.
    Write(CheckedNarrow<uint32_t>(static_cast<uint64_t>(bytes.size())));
    WriteRaw(bytes.data(), bytes.size());
}

void BufferView::WriteUtf16(std::span<const SQLWCHAR> units)
{
    Write(CheckedNarrow<uint32_t>(static_cast<uint64_t>(units.size())));
    // Room for all the units is checked once, 2 bytes each, so either all the units are written or
    // none are. For example, 3 units need 6 bytes.
    if (left < units.size() * 2)
        throw BufferViewOverflowException(units.size() * 2, left);
    // Each unit goes out as 16 bits, little-endian, whatever the size of SQLWCHAR.
    for (SQLWCHAR unit : units)
        Write(static_cast<uint16_t>(unit));
}

const uint8_t* BufferView::ReadRaw(uint64_t size)
{
    if (left < size)
        ThrowPreconditionFailure(Source, ReadPastEnd);
    const uint8_t* data = current;
    current += size;
    left -= size;
    return data;
}

ByteVector BufferView::ReadBytes()
{
    const uint32_t count = Read<uint32_t>();
    // ReadRaw compares the count with what is left, so an oversized count fails with check 149
    // before anything is copied.
    const uint8_t* data = ReadRaw(count);
    return ByteVector(data, data + count);
}

Utf16Vector BufferView::ReadUtf16()
{
    const uint32_t count = Read<uint32_t>();
    // Dividing left instead of multiplying count keeps the check from overflowing. With 5 bytes
    // left, a count of 3 fails, since 5 / 2 is 2.
    if (left / 2 < count)
        ThrowPreconditionFailure(Source, ReadPastEnd);
    Utf16Vector units(count);
    for (uint32_t i = 0; i < count; ++i)
        units[i] = Read<uint16_t>();
    return units;
}

std::string BufferView::ReadString()
{
    const uint32_t count = Read<uint32_t>();
    const uint8_t* data = ReadRaw(count);
    return std::string(reinterpret_cast<const char*>(data), count);
}

ByteVector BufferView::ReadRemaining()
{
    // Takes everything left, so this view ends up at its end.
    const uint64_t count = left;
    const uint8_t* data = ReadRaw(count);
    return ByteVector(data, data + count);
}

BufferView BufferView::ReadLengthPrefixed()
{
    const uint32_t length = Read<uint32_t>();
    // A length beyond the rest fails with check 182. For example, a length of 10 fails with 8
    // bytes left.
    if (length > left)
        ThrowPreconditionFailure(Source, PartBeyondData);
    // The part views the same bytes as this view and owns none of them.
    BufferView part(current, length);
    // Skips the part in this view; the check above means this cannot fail.
    ReadRaw(length);
    return part;
}
} // namespace Quorvelant

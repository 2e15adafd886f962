/*
 * Serializes the protocol's field types into a BufferView and back, turns ODBC text arguments into
 * zero-terminated vectors, and delivers value blocks into caller-bound buffers. Each WriteValue
 * has a ReadValue that consumes the same bytes in the same order, so a field list round-trips only
 * when both sides list the same types in the same sequence. A value block is a u32 count followed
 * by entries. MakeValueTarget and CTypeCapacity describe where an entry may land, and
 * ApplyValueBlock copies it there, cutting text the way a driver does.
 */
#include "OdbcBridgeCommonLib/QvOdbcTypes.h"

#include "OdbcBridgeCommonLib/CheckedNarrow.h"
#include "OdbcBridgeCommonLib/Precondition.h"

#include <sqlext.h>

#include <algorithm>
#include <cstring>

namespace Quorvelant
{
namespace
{
constexpr const char* Source = "OdbcBridgeCommonLib/QvOdbcTypes.cpp";
// Check number handed to ThrowPreconditionFailure when ApplyValueBlock meets a target without a
// buffer.
constexpr int TargetWithoutBuffer = 77;

// Shared body of the narrow and wide conversions; any non-empty result ends in a 0 unit.
template <typename Char, typename Vector>
Vector StringArgToVector(const Char* text, int length)
{
    if (!text)
        return Vector();
    if (length == SQL_NTS)
    {
        // Counts units up to the terminator; the range below takes count + 1, so "abc" gives 4
        // units with the terminator copied.
        size_t count = 0;
        while (text[count] != 0)
            ++count;
        return Vector(text, text + count + 1);
    }
    if (length < 0)
        return Vector();
    // Zero-filled to length + 1, so the last unit stays 0 after the copy. For example "abcdef"
    // with length 2 gives 'a', 'b', 0, and zeros inside the length are kept as they are.
    Vector units(static_cast<size_t>(length) + 1, 0);
    std::copy(text, text + length, units.begin());
    return units;
}
} // namespace

// The presence byte comes first; ReadValue uses it to decide whether an i32 follows.
void WriteValue(BufferView& view, const OptionalHandle& handle)
{
    view.Write<uint8_t>(handle ? 1 : 0);
    if (handle)
        view.Write<int32_t>(*handle);
}

void WriteValue(BufferView& view, const ByteVector& bytes)
{
    view.WriteBytes(bytes);
}

void WriteValue(BufferView& view, const Utf16Vector& units)
{
    view.WriteUtf16(units);
}

// Six raw bytes with no length prefix; the reader copies back exactly state.size() bytes.
void WriteValue(BufferView& view, const NarrowSqlState& state)
{
    view.WriteRaw(state.data(), state.size());
}

// Each of the six units is written as a u16, twelve bytes in all, and read back the same way.
void WriteValue(BufferView& view, const WideSqlState& state)
{
    for (SQLWCHAR unit : state)
        view.Write<uint16_t>(unit);
}

// All four members are written whatever type says, so the reader needs no branch on type.
void WriteValue(BufferView& view, const QvOdbcVariant& variant)
{
    view.Write<uint32_t>(variant.type);
    view.Write<int64_t>(variant.integer);
    view.WriteBytes(variant.bytes);
    view.WriteUtf16(variant.wideChars);
}

// The wire order is number, bufferLength, cType, which differs from the struct's declaration
// order; ReadValue follows the wire order.
void WriteValue(BufferView& view, const BoundBufferInfo& info)
{
    view.Write<uint16_t>(info.number);
    view.Write<int32_t>(info.bufferLength);
    view.Write<int16_t>(info.cType);
}

void ReadValue(BufferView& view, OptionalHandle& handle)
{
    if (view.Read<uint8_t>() != 0)
        handle = view.Read<int32_t>();
    else
        handle.reset();
}

void ReadValue(BufferView& view, ByteVector& bytes)
{
    bytes = view.ReadBytes();
}

void ReadValue(BufferView& view, Utf16Vector& units)
{
    units = view.ReadUtf16();
}

void ReadValue(BufferView& view, NarrowSqlState& state)
{
    std::memcpy(state.data(), view.ReadRaw(state.size()), state.size());
}

void ReadValue(BufferView& view, WideSqlState& state)
{
    for (SQLWCHAR& unit : state)
        unit = view.Read<uint16_t>();
}

void ReadValue(BufferView& view, QvOdbcVariant& variant)
{
    variant.type = view.Read<uint32_t>();
    variant.integer = view.Read<int64_t>();
    variant.bytes = view.ReadBytes();
    variant.wideChars = view.ReadUtf16();
}

void ReadValue(BufferView& view, BoundBufferInfo& info)
{
    info.number = view.Read<uint16_t>();
    info.bufferLength = view.Read<int32_t>();
    info.cType = view.Read<int16_t>();
}

ByteVector StringArgToVectorA(const SQLCHAR* text, int length)
{
    return StringArgToVector<SQLCHAR, ByteVector>(text, length);
}

Utf16Vector StringArgToVectorW(const SQLWCHAR* text, int length)
{
    return StringArgToVector<SQLWCHAR, Utf16Vector>(text, length);
}

// Fixed-size C types ignore bufferLength. For example SQL_C_DOUBLE with bufferLength 100 gives
// sizeof(SQLDOUBLE), while character, binary and unlisted types fall to the default branch.
uint64_t CTypeCapacity(SQLSMALLINT cType, int64_t bufferLength)
{
    switch (cType)
    {
    case SQL_C_BIT:
    case SQL_C_TINYINT:
    case SQL_C_STINYINT:
    case SQL_C_UTINYINT: return 1;
    case SQL_C_SHORT:
    case SQL_C_SSHORT:
    case SQL_C_USHORT: return sizeof(SQLSMALLINT);
    case SQL_C_LONG:
    case SQL_C_SLONG:
    case SQL_C_ULONG: return sizeof(SQLINTEGER);
    case SQL_C_FLOAT: return sizeof(SQLREAL);
    case SQL_C_DOUBLE: return sizeof(SQLDOUBLE);
    case SQL_C_SBIGINT:
    case SQL_C_UBIGINT: return sizeof(SQLBIGINT);
    case SQL_C_NUMERIC: return sizeof(SQL_NUMERIC_STRUCT);
    case SQL_C_DATE:
    case SQL_C_TYPE_DATE: return sizeof(SQL_DATE_STRUCT);
    case SQL_C_TIME:
    case SQL_C_TYPE_TIME: return sizeof(SQL_TIME_STRUCT);
    case SQL_C_TIMESTAMP:
    case SQL_C_TYPE_TIMESTAMP: return sizeof(SQL_TIMESTAMP_STRUCT);
    case SQL_C_GUID: return sizeof(SQLGUID);
    case SQL_C_INTERVAL_YEAR:
    case SQL_C_INTERVAL_MONTH:
    case SQL_C_INTERVAL_DAY:
    case SQL_C_INTERVAL_HOUR:
    case SQL_C_INTERVAL_MINUTE:
    case SQL_C_INTERVAL_SECOND:
    case SQL_C_INTERVAL_YEAR_TO_MONTH:
    case SQL_C_INTERVAL_DAY_TO_HOUR:
    case SQL_C_INTERVAL_DAY_TO_MINUTE:
    case SQL_C_INTERVAL_DAY_TO_SECOND:
    case SQL_C_INTERVAL_HOUR_TO_MINUTE:
    case SQL_C_INTERVAL_HOUR_TO_SECOND:
    case SQL_C_INTERVAL_MINUTE_TO_SECOND: return sizeof(SQL_INTERVAL_STRUCT);
    // A non-positive length yields 0: SQL_C_CHAR with bufferLength 50 gives 50, but with -3 gives
    // 0, and ApplyValueBlock then copies no data.
    default: return bufferLength > 0 ? static_cast<uint64_t>(bufferLength) : 0;
    }
}

ValueTarget MakeValueTarget(SQLSMALLINT cType, void* buffer, int64_t bufferLength, SQLLEN* indicator)
{
    ValueTarget target;
    target.buffer = buffer;
    target.capacity = CTypeCapacity(cType, bufferLength);
    target.indicator = indicator;
    // Only character types get a terminator: one byte for SQL_C_CHAR, two for SQL_C_WCHAR, none
    // for binary or fixed types.
    target.terminatorSize = cType == SQL_C_CHAR ? 1 : cType == SQL_C_WCHAR ? 2 : 0;
    return target;
}

void WriteValueBlock(BufferView& view, std::span<const ValueEntry> values)
{
    view.Write(CheckedNarrow<uint32_t>(static_cast<uint64_t>(values.size())));
    for (const ValueEntry& value : values)
        WriteValueEntry(view, value);
}

// The widths and order match ReadValueEntry and ApplyValueBlock: u16 index, i32 indicator, u32
// length, then length raw bytes from data.
void WriteValueEntry(BufferView& view, const ValueEntry& value)
{
    view.Write(value.index);
    view.Write(value.indicator);
    view.Write(value.length);
    view.WriteRaw(value.data, value.length);
}

ValueEntry ReadValueEntry(BufferView& view)
{
    ValueEntry value;
    value.index = view.Read<uint16_t>();
    value.indicator = view.Read<int32_t>();
    value.length = view.Read<uint32_t>();
    value.data = view.ReadRaw(value.length);
    return value;
}

// Reads each entry's fields inline, in the WriteValueEntry layout, and asks lookup for the target
// before reading the data.
void ApplyValueBlock(BufferView& view, const std::function<ValueTarget(uint16_t)>& lookup)
{
    const uint32_t count = view.Read<uint32_t>();
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint16_t index = view.Read<uint16_t>();
        const int32_t indicator = view.Read<int32_t>();
        const uint32_t length = view.Read<uint32_t>();
        const ValueTarget target = lookup(index);
        if (target.indicator)
            *target.indicator = static_cast<SQLLEN>(indicator);
        if (!target.buffer)
            ThrowPreconditionFailure(Source, TargetWithoutBuffer);
        const uint8_t* data = view.ReadRaw(length);
        // Copies at most capacity bytes; the rest of the value is dropped, while the indicator
        // already holds the wire length.
        const uint64_t copied = std::min<uint64_t>(length, target.capacity);
        if (copied > 0)
            std::memcpy(target.buffer, data, copied);
        // A cut value gets its last terminatorSize copied bytes zeroed. For example, length 10
        // into capacity 8 keeps 7 characters and a 0 for SQL_C_CHAR, or 3 units and a two-byte 0
        // for SQL_C_WCHAR. A capacity below terminatorSize gets no terminator.
        if (copied < length && target.terminatorSize > 0 && copied >= target.terminatorSize)
            std::memset(static_cast<uint8_t*>(target.buffer) + copied - target.terminatorSize, 0,
                        target.terminatorSize);
    }
}

// The volatile pointer makes every store observable, so the loop is not dropped as dead stores.
void WipeMemory(void* data, size_t size)
{
    volatile uint8_t* bytes = static_cast<volatile uint8_t*>(data);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = 0;
}
} // namespace Quorvelant

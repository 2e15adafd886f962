#pragma once

#include "OdbcBridgeCommonLib/BufferView.h"

#include <sqltypes.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>

// The value types of the shared-memory protocol between the ODBC bridge and its helper server, and their
// wire forms (little-endian, no padding, every field right after the previous one).
namespace Quorvelant
{
// An attribute, option, information or diagnostic value. Members the type does not use travel anyway.
struct QvOdbcVariant
{
    enum Type : uint32_t
    {
        Int16 = 0,
        Int32 = 1,
        UInt32 = 2,
        Bytes = 3,
        WideChars = 4,
    };

    uint32_t type = UInt32;
    int64_t integer = 0;
    ByteVector bytes;
    Utf16Vector wideChars;

    bool operator==(const QvOdbcVariant&) const = default;
};

// What the server learns of a client-side binding. On the wire: number, bufferLength, cType.
struct BoundBufferInfo
{
    uint16_t number = 0;
    int16_t cType = 0;
    int32_t bufferLength = 0;

    bool operator==(const BoundBufferInfo&) const = default;
};

// An optional server handle: one byte 0, or one byte 1 and the i32 handle.
using OptionalHandle = std::optional<int32_t>;
using NarrowSqlState = std::array<uint8_t, 6>;
using WideSqlState = std::array<SQLWCHAR, 6>;

// The writers and readers of every field type; a field list is written and read in declared order.
template <std::integral T>
void WriteValue(BufferView& view, T value)
{
    view.Write(value);
}
void WriteValue(BufferView& view, const OptionalHandle& handle);
void WriteValue(BufferView& view, const ByteVector& bytes);
void WriteValue(BufferView& view, const Utf16Vector& units);
void WriteValue(BufferView& view, const NarrowSqlState& state);
void WriteValue(BufferView& view, const WideSqlState& state);
void WriteValue(BufferView& view, const QvOdbcVariant& variant);
void WriteValue(BufferView& view, const BoundBufferInfo& info);

template <std::integral T>
void ReadValue(BufferView& view, T& value)
{
    value = view.Read<T>();
}
void ReadValue(BufferView& view, OptionalHandle& handle);
void ReadValue(BufferView& view, ByteVector& bytes);
void ReadValue(BufferView& view, Utf16Vector& units);
void ReadValue(BufferView& view, NarrowSqlState& state);
void ReadValue(BufferView& view, WideSqlState& state);
void ReadValue(BufferView& view, QvOdbcVariant& variant);
void ReadValue(BufferView& view, BoundBufferInfo& info);

template <typename Tuple>
void WriteFields(BufferView& view, const Tuple& fields)
{
    std::apply([&view](const auto&... field) { (WriteValue(view, field), ...); }, fields);
}

template <typename Tuple>
void ReadFields(BufferView& view, Tuple&& fields)
{
    std::apply([&view](auto&... field) { (ReadValue(view, field), ...); }, fields);
}

// An ODBC text argument as the server receives it: null gives an empty vector; SQL_NTS the characters up to
// and including the terminator; a length n >= 0 n characters and a 0 (count n + 1); any other negative
// length an empty vector.
ByteVector StringArgToVectorA(const SQLCHAR* text, int length);
Utf16Vector StringArgToVectorW(const SQLWCHAR* text, int length);

// The bytes a C type occupies in a bound buffer: its fixed size for fixed-length types, the buffer length
// for character, binary and unknown types.
uint64_t CTypeCapacity(SQLSMALLINT cType, int64_t bufferLength);

// One value of a value block: u16 index, i32 indicator, u32 length, the data.
struct ValueEntry
{
    uint16_t index = 0;
    int32_t indicator = 0;
    const uint8_t* data = nullptr;
    uint32_t length = 0;
};

// Where the value of one index lands: a buffer of capacity bytes and an optional length/indicator. Text
// that has to be cut ends in a terminator of terminatorSize bytes, as a driver cuts it.
struct ValueTarget
{
    void* buffer = nullptr;
    uint64_t capacity = 0;
    SQLLEN* indicator = nullptr;
    uint8_t terminatorSize = 0;
};

// The target of a buffer bound with that C type and buffer length.
ValueTarget MakeValueTarget(SQLSMALLINT cType, void* buffer, int64_t bufferLength, SQLLEN* indicator);

void WriteValueBlock(BufferView& view, std::span<const ValueEntry> values);
// One entry of a block whose count was written before it.
void WriteValueEntry(BufferView& view, const ValueEntry& value);
// Reads one entry; its data stay in the view.
ValueEntry ReadValueEntry(BufferView& view);
// Reads a value block into its targets: the indicator (sign-extended) goes through the target's
// length/indicator when it has one, and at most the target's capacity of data bytes into its buffer, so a
// value longer than its buffer arrives cut with its full length in the indicator. A target without a buffer
// is the precondition failure of check 77; the lookup raises for an index without a target.
void ApplyValueBlock(BufferView& view, const std::function<ValueTarget(uint16_t)>& lookup);

// Overwrites memory that held a secret, in a way the compiler keeps.
void WipeMemory(void* data, size_t size);
} // namespace Quorvelant

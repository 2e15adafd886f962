#pragma once

#include <sqltypes.h>

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Quorvelant
{
using ByteVector = std::vector<uint8_t>;
using Utf16Vector = std::vector<SQLWCHAR>;

// A bounded cursor over bytes owned by someone else (a channel's shared view, a copied reply). Values are
// little-endian with no padding or alignment. A write that does not fit raises BufferViewOverflowException
// and writes nothing of that value; a read past the end is a malformed frame: the precondition failure of
// check 149 (check 182 for a length-prefixed part longer than the data).
class BufferView
{
public:
    BufferView() = default;
    BufferView(void* start, uint64_t size);
    // Reading never writes, so a read-only range may be viewed.
    static BufferView ForReading(const void* start, uint64_t size);

    uint8_t* Start() const { return start; }
    uint8_t* Current() const { return current; }
    uint64_t Left() const { return left; }
    uint64_t Written() const { return static_cast<uint64_t>(current - start); }

    void WriteRaw(const void* data, uint64_t size);
    template <std::integral T>
    void Write(T value)
    {
        uint8_t bytes[sizeof(T)];
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (size_t i = 0; i < sizeof(T); ++i)
        {
            bytes[i] = static_cast<uint8_t>(bits & 0xFF);
            if constexpr (sizeof(T) > 1)
                bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
        }
        WriteRaw(bytes, sizeof(T));
    }
    // u32 element count, then the elements.
    void WriteBytes(std::span<const uint8_t> bytes);
    void WriteUtf16(std::span<const SQLWCHAR> units);

    // The next size bytes, in place; the cursor moves past them.
    const uint8_t* ReadRaw(uint64_t size);
    template <std::integral T>
    T Read()
    {
        const uint8_t* bytes = ReadRaw(sizeof(T));
        std::make_unsigned_t<T> bits = 0;
        for (size_t i = sizeof(T); i-- > 0;)
        {
            if constexpr (sizeof(T) > 1)
                bits = static_cast<std::make_unsigned_t<T>>(bits << 8);
            bits = static_cast<std::make_unsigned_t<T>>(bits | bytes[i]);
        }
        return static_cast<T>(bits);
    }
    ByteVector ReadBytes();
    Utf16Vector ReadUtf16();
    std::string ReadString();
    ByteVector ReadRemaining();
    // u32 length L, then a view over the next L bytes; this view moves past them.
    BufferView ReadLengthPrefixed();

protected:
    void Reposition(uint8_t* current, uint64_t left)
    {
        this->current = current;
        this->left = left;
    }

private:
    uint8_t* start = nullptr;
    uint8_t* current = nullptr;
    uint64_t left = 0;
};
} // namespace Quorvelant

/*
 * Exercises BufferView's wire format: fixed-width little-endian values, vectors led by a four-byte
 * count, optional handles led by a presence byte. Writes that don't fit throw
 * BufferViewOverflowException carrying the needed and remaining sizes, and reads past the end fail
 * a precondition. LengthPrefixedBufferView, CheckedNarrow's range messages, the conversion of ODBC
 * text arguments into vectors, and value blocks written and then applied to bound targets are also
 * covered. The Encode and Decode helpers round-trip a value through a scratch buffer, and Decode
 * requires that every byte is consumed.
 */
#include "OdbcBridgeCommonLib/BufferView.h"
#include "OdbcBridgeCommonLib/BufferViewOverflowException.h"
#include "OdbcBridgeCommonLib/CheckedNarrow.h"
#include "OdbcBridgeCommonLib/LengthPrefixedBufferView.h"
#include "OdbcBridgeCommonLib/QvOdbcTypes.h"

#include <sqlext.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Quorvelant;

namespace
{
// This message names a source file and line, so it changes if that check moves.
const std::string ReadPastEnd = "Precondition failed at OdbcBridgeCommonLib/BufferView.cpp:149";

// Writes into a 256-byte scratch buffer and trims it to what was written. A value longer than 256
// bytes would overflow here.
template <typename T>
ByteVector Encode(const T& value)
{
    ByteVector bytes(256);
    BufferView view(bytes.data(), bytes.size());
    WriteValue(view, value);
    bytes.resize(view.Written());
    return bytes;
}

// Checking `Left() == 0` makes a read that consumes fewer bytes than were written fail the test.
template <typename T>
T Decode(const ByteVector& bytes)
{
    BufferView view = BufferView::ForReading(bytes.data(), bytes.size());
    T value{};
    ReadValue(view, value);
    EXPECT_EQ(view.Left(), 0u);
    return value;
}

// Returns the exception's what() text, or "(no exception)" when the action completes.
std::string ErrorText(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    return "(no exception)";
}
} // namespace

TEST(BufferViewTest, WireFormsAreLittleEndianAndUnpadded)
{
    QvOdbcVariant timeout;
    timeout.type = QvOdbcVariant::UInt32;
    timeout.integer = 30;
    // The layout is a 4-byte type tag (2), an 8-byte integer (0x1E = 30), then two 4-byte zero
    // counts for the empty byte and wide vectors, 20 bytes in all.
    EXPECT_EQ(Encode(timeout), (ByteVector{2, 0, 0, 0, 0x1E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The wire order differs from the initializer order: 3 as two bytes, 200 (0xC8) as four, then
    // -8 (0xF8 0xFF) as two.
    EXPECT_EQ(Encode(BoundBufferInfo{3, -8, 200}), (ByteVector{3, 0, 0xC8, 0, 0, 0, 0xF8, 0xFF}));
    // An absent handle is the single presence byte 0. A present one (next line) is 1 followed by
    // the 4-byte value.
    EXPECT_EQ(Encode(OptionalHandle()), (ByteVector{0}));
    EXPECT_EQ(Encode(OptionalHandle(-2)), (ByteVector{1, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Encode(ByteVector()), (ByteVector{0, 0, 0, 0}));
    // The count is in code units, not bytes: 2 units take 4 bytes, and 0x20AC is stored low byte
    // first as AC 20.
    EXPECT_EQ(Encode(Utf16Vector{'a', 0x20AC}), (ByteVector{2, 0, 0, 0, 'a', 0, 0xAC, 0x20}));
    EXPECT_EQ(Encode(int64_t{-2}), (ByteVector{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(BufferViewTest, EveryValueReadsBackAsWritten)
{
    QvOdbcVariant text;
    text.type = QvOdbcVariant::WideChars;
    // A WideChars variant still carries its integer and bytes through the round trip, so every
    // field is encoded whatever the type.
    text.integer = -1;
    text.bytes = {1, 2, 3};
    text.wideChars = {'x', 0};
    EXPECT_EQ(Decode<QvOdbcVariant>(Encode(text)), text);
    // Extreme values check that each field keeps its full width: 65535, a negative, and the int32
    // maximum.
    EXPECT_EQ(Decode<BoundBufferInfo>(Encode(BoundBufferInfo{65535, -8, 2147483647})),
              (BoundBufferInfo{65535, -8, 2147483647}));
    EXPECT_EQ(Decode<OptionalHandle>(Encode(OptionalHandle(7))), OptionalHandle(7));
    EXPECT_EQ(Decode<OptionalHandle>(Encode(OptionalHandle())), OptionalHandle());
    EXPECT_EQ(Decode<uint16_t>(Encode(uint16_t{0xFFFF})), 0xFFFF);
    EXPECT_EQ(Decode<int16_t>(Encode(int16_t{-32768})), -32768);
    EXPECT_EQ(Decode<WideSqlState>(Encode(WideSqlState{'H', 'Y', '0', '0', '0', 0})),
              (WideSqlState{'H', 'Y', '0', '0', '0', 0}));

    // A zero count reads as an empty vector and consumes only the four count bytes.
    const ByteVector text8 = {0, 0, 0, 0};
    BufferView empty = BufferView::ForReading(text8.data(), text8.size());
    EXPECT_TRUE(empty.ReadBytes().empty());
    // ReadString takes a 4-byte count and then that many bytes, with no terminator.
    const ByteVector named = {3, 0, 0, 0, 'a', 'b', 'c'};
    BufferView string = BufferView::ForReading(named.data(), named.size());
    EXPECT_EQ(string.ReadString(), "abc");
}

TEST(BufferViewTest, WriteThatDoesNotFitRaisesOverflowAndKeepsEarlierFields)
{
    // Six bytes hold the 4-byte count but only 2 of the 3 data bytes, so the data write throws.
    ByteVector bytes(6, 0xAA);
    BufferView view(bytes.data(), bytes.size());
    try
    {
        view.WriteBytes(ByteVector{1, 2, 3});
        FAIL() << "no overflow";
    }
    catch (const BufferViewOverflowException& error)
    {
        EXPECT_EQ(error.Needed(), 3u);
        EXPECT_EQ(error.Left(), 2u);
        EXPECT_STREQ(error.what(), "attempted to write 3 bytes to a buffer with room for only 2");
    }
    // The count that fit stays written, and the bytes the failed write would have covered keep
    // their 0xAA fill.
    EXPECT_EQ(bytes, (ByteVector{3, 0, 0, 0, 0xAA, 0xAA}));

    // Even an absent handle needs its 1-byte presence flag, so a zero-length view overflows.
    BufferView full(bytes.data(), 0);
    EXPECT_EQ(ErrorText([&] { WriteValue(full, OptionalHandle()); }),
              "attempted to write 1 bytes to a buffer with room for only 0");
    // An empty UTF-16 vector still needs its 4-byte count, one more than the 3 available.
    BufferView tight(bytes.data(), 3);
    EXPECT_EQ(ErrorText([&] { tight.WriteUtf16(Utf16Vector{}); }),
              "attempted to write 4 bytes to a buffer with room for only 3");
}

TEST(BufferViewTest, ReadsPastTheEndAreMalformedFrames)
{
    const ByteVector one = {1};
    BufferView shortView = BufferView::ForReading(one.data(), one.size());
    // The precondition failure surfaces as std::logic_error.
    EXPECT_THROW(shortView.Read<uint16_t>(), std::logic_error);
    EXPECT_EQ(ErrorText([&] { shortView.Read<uint16_t>(); }), ReadPastEnd);

    // A count of 3 units needs 6 bytes, but only 4 follow.
    const ByteVector overCount = {3, 0, 0, 0, 'a', 0, 'b', 0};
    BufferView units = BufferView::ForReading(overCount.data(), overCount.size());
    EXPECT_EQ(ErrorText([&] { units.ReadUtf16(); }), ReadPastEnd);

    // The frame claims 5 bytes but only 4 follow. This is a separate check with its own message.
    const ByteVector frame = {5, 0, 0, 0, 1, 2, 3, 4};
    BufferView prefixed = BufferView::ForReading(frame.data(), frame.size());
    EXPECT_EQ(ErrorText([&] { prefixed.ReadLengthPrefixed(); }),
              "Precondition failed at OdbcBridgeCommonLib/BufferView.cpp:182");

    // The inner view is limited to the 4 framed bytes, and the outer one moves past them, leaving
    // only the trailing 9.
    const ByteVector exact = {4, 0, 0, 0, 1, 2, 3, 4, 9};
    BufferView outer = BufferView::ForReading(exact.data(), exact.size());
    BufferView inner = outer.ReadLengthPrefixed();
    EXPECT_EQ(inner.ReadRemaining(), (ByteVector{1, 2, 3, 4}));
    EXPECT_EQ(inner.Left(), 0u);
    EXPECT_EQ(outer.Left(), 1u);
}

TEST(BufferViewTest, LengthPrefixedFrameCountsWhatFollowsThePlaceholder)
{
    ByteVector bytes(16, 0xAA);
    {
        // The frame reserves a 4-byte count first and later fills it with the number of bytes
        // written after it.
        LengthPrefixedBufferView frame(BufferView(bytes.data(), bytes.size()));
        frame.Write<uint64_t>(0x0102030405060708);
        frame.Close();
        // A second Close leaves the same count of 8.
        frame.Close();
    }
    // Only the first 12 bytes are compared. The rest were never written.
    EXPECT_EQ(ByteVector(bytes.begin(), bytes.begin() + 12), (ByteVector{8, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1}));

    // A write that fails part-way still leaves the length of what was written.
    ByteVector small(7, 0xAA);
    {
        // No Close is called in this block, yet the count still holds the 2 bytes written once the
        // frame goes out of scope.
        LengthPrefixedBufferView frame(BufferView(small.data(), small.size()));
        frame.Write<uint16_t>(1);
        EXPECT_THROW(frame.Write<uint32_t>(2), BufferViewOverflowException);
    }
    EXPECT_EQ(small, (ByteVector{2, 0, 0, 0, 1, 0, 0xAA}));

    // A 3-byte buffer can't hold the 4-byte count, so construction itself overflows.
    EXPECT_THROW(LengthPrefixedBufferView(BufferView(small.data(), 3)), BufferViewOverflowException);
}

TEST(BufferViewTest, CheckedNarrowNamesTheValueAndTheCrossedBound)
{
    // Each message names the value and the bound it crossed, with "<" for below the minimum and
    // ">" for above the maximum.
    EXPECT_EQ(ErrorText([] { CheckedNarrow<uint32_t>(int64_t{-1}); }), "-1 is out of range: < 0");
    EXPECT_EQ(ErrorText([] { CheckedNarrow<int32_t>(int64_t{2147483648}); }),
              "2147483648 is out of range: > 2147483647");
    EXPECT_EQ(ErrorText([] { CheckedNarrow<int32_t>(int64_t{-2147483649}); }),
              "-2147483649 is out of range: < -2147483648");
    EXPECT_EQ(ErrorText([] { CheckedNarrow<uint32_t>(uint64_t{4294967296}); }),
              "4294967296 is out of range: > 4294967295");
    EXPECT_EQ(ErrorText([] { CheckedNarrow<int64_t>(uint64_t{9223372036854775808u}); }),
              "9223372036854775808 is out of range: > 9223372036854775807");
    EXPECT_EQ(ErrorText([] { CheckedNarrow<int16_t>(uint64_t{32768}); }), "32768 is out of range: > 32767");
    EXPECT_EQ(ErrorText([] { CheckedNarrow<int16_t>(int64_t{-32769}); }), "-32769 is out of range: < -32768");
    EXPECT_EQ(ErrorText([] { CheckedNarrow<uint16_t>(uint64_t{65536}); }), "65536 is out of range: > 65535");
    // The bounds themselves pass unchanged.
    EXPECT_EQ(CheckedNarrow<int32_t>(int64_t{-2147483648}), -2147483648);
    EXPECT_EQ(CheckedNarrow<uint32_t>(int64_t{4294967295}), 4294967295u);
    EXPECT_EQ(CheckedNarrow<uint16_t>(uint64_t{65535}), 65535);
}

TEST(BufferViewTest, TextArgumentsBecomeTheVectorsTheServerReceives)
{
    const SQLWCHAR ab[] = {'a', 'b', 0};
    const SQLWCHAR abc[] = {'a', 'b', 'c', 0};
    const SQLWCHAR embedded[] = {'a', 0, 'c', 0};
    struct Case
    {
        const SQLWCHAR* text;
        int length;
        Utf16Vector expected;
    };
    // SQL_NTS reads up to the terminator. A length of 0 or more takes that many units and appends
    // a terminator, so 0 gives just the terminator. A negative length other than SQL_NTS, or a
    // null pointer, gives an empty vector. Embedded zeros within the given length are kept.
    const Case cases[] = {
        {ab, SQL_NTS, {'a', 'b', 0}},
        {abc, 2, {'a', 'b', 0}},
        {abc, 0, {0}},
        {abc, -1, {}},
        {abc, -4, {}},
        {nullptr, SQL_NTS, {}},
        {nullptr, 3, {}},
        {embedded, 3, {'a', 0, 'c', 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringArgToVectorW(c.text, c.length), c.expected) << "length " << c.length;

    const SQLCHAR narrow[] = "xyz";
    // The narrow version follows the same rules over bytes.
    EXPECT_EQ(StringArgToVectorA(narrow, SQL_NTS), (ByteVector{'x', 'y', 'z', 0}));
    EXPECT_EQ(StringArgToVectorA(narrow, 1), (ByteVector{'x', 0}));
    EXPECT_EQ(StringArgToVectorA(nullptr, 1), ByteVector());
}

TEST(BufferViewTest, ValueBlockLandsInItsTargetsWithinTheirCapacity)
{
    ByteVector bytes(128);
    const uint8_t text[] = {'a', 'b', 'c', 'd', 0};
    const int32_t number = 42;
    {
        BufferView view(bytes.data(), bytes.size());
        // The second field is what each target's indicator receives, as indicators[1] == 4 and
        // indicators[3] == SQL_NULL_DATA show. The last two fields are the data and its byte size.
        const ValueEntry values[] = {
            {1, 4, text, 5},
            {2, 4, reinterpret_cast<const uint8_t*>(&number), 4},
            {3, SQL_NULL_DATA, nullptr, 0},
        };
        WriteValueBlock(view, values);
    }
    char cut[3] = {'x', 'x', 'x'};
    SQLINTEGER integer = 0;
    SQLLEN indicators[4] = {0, 0, 0, 0};
    BufferView view = BufferView::ForReading(bytes.data(), bytes.size());
    SQLINTEGER nullTarget = 7;
    // The callback maps each entry's index to the target that receives it.
    ApplyValueBlock(view, [&](uint16_t index) {
        switch (index)
        {
        // The 3-byte buffer gets "ab" and a terminator, while the indicator still reports the full
        // 4.
        case 1: return MakeValueTarget(SQL_C_CHAR, cut, sizeof cut, &indicators[1]);
        case 2: return MakeValueTarget(SQL_C_LONG, &integer, 0, &indicators[2]);
        // The null entry sets only the indicator, so nullTarget keeps its 7.
        default: return MakeValueTarget(SQL_C_LONG, &nullTarget, 0, &indicators[3]);
        }
    });
    // Cut to the bound length and terminated, with the full length reported.
    EXPECT_EQ(std::string(cut, 3), std::string("ab\0", 3));
    EXPECT_EQ(indicators[1], 4);
    // A fixed-length type takes its size whatever buffer length was bound.
    EXPECT_EQ(integer, 42);
    EXPECT_EQ(indicators[3], SQL_NULL_DATA);
    EXPECT_EQ(nullTarget, 7);
}

TEST(BufferViewTest, ValueBlockFaultsAreReported)
{
    ByteVector bytes(64);
    const uint8_t data[] = {1, 2, 3, 4};
    {
        BufferView view(bytes.data(), bytes.size());
        // A single entry with index 3 and 4 data bytes.
        const ValueEntry values[] = {{3, 4, data, 4}};
        WriteValueBlock(view, values);
    }
    SQLLEN indicator = 0;
    BufferView withoutBuffer = BufferView::ForReading(bytes.data(), bytes.size());
    EXPECT_EQ(ErrorText([&] {
                  // A target with no buffer fails a precondition, and the indicator has already
                  // been set to 4 by then.
                  ApplyValueBlock(withoutBuffer, [&](uint16_t) { return ValueTarget{nullptr, 0, &indicator, 0}; });
              }),
              "Precondition failed at OdbcBridgeCommonLib/QvOdbcTypes.cpp:77");
    EXPECT_EQ(indicator, 4);

    int32_t target = 0;
    // 4 count + 10 header + 2 of the 4 data bytes.
    BufferView truncated = BufferView::ForReading(bytes.data(), 16);
    EXPECT_EQ(ErrorText([&] {
                  // The data is cut short, so the read fails with the same past-the-end message.
                  ApplyValueBlock(truncated, [&](uint16_t) { return ValueTarget{&target, 4, nullptr, 0}; });
              }),
              ReadPastEnd);
}

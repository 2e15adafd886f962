/*
 * Exercises the two buffer types that columns and parameters bind to. ScalarDataType holds one
 * fixed-size value, and CompoundDataType holds an array of units plus a terminator. Both expose a
 * buffer, its byte length and an indicator. The tests play the driver's part by writing these
 * directly, then check how the indicator (and for text, the flags given to Allocate) decides
 * whether a value is null, valid, cut or refused. They also check what copy, move and assignment
 * do with the buffer.
 */
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Quorvelant::Rdbms;

namespace
{
using Text = CompoundDataType<wchar_t, SQL_C_WCHAR>;
using Long = ScalarDataType<long, SQL_C_SLONG>;
using Timestamp = ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP>;

// Runs the call and returns the text of any logic_error, or "no exception"; other exception types
// pass through.
template <typename Call>
std::string LogicErrorOf(Call call)
{
    try
    {
        call();
    }
    catch (const std::logic_error& error)
    {
        return error.what();
    }
    return "no exception";
}

// What a fetch does: the units and the indicator the driver reports.
void Fill(Text& text, const std::u16string& units, SQLLEN indicator)
{
    // Writes at most capacity minus one units so a terminator always fits. The indicator is stored
    // as given and may claim more bytes than were written, as when a driver cuts a value.
    auto* buffer = static_cast<SQLWCHAR*>(text.GetBuffer());
    const size_t written = std::min(units.size(), text.GetCapacity() - 1);
    std::copy_n(units.data(), written, buffer);
    buffer[written] = 0;
    *text.GetIndicator() = indicator;
}

// Built from GetItems and GetItemCount, so it throws wherever those do.
std::u16string Read(const Text& text)
{
    return std::u16string(text.GetItems(), text.GetItems() + text.GetItemCount());
}

std::u16string Repeat(char16_t c, size_t n)
{
    return std::u16string(n, c);
}
} // namespace

TEST(DataTypesTest, ScalarsDescribeTheirBuffers)
{
    Long number;
    Timestamp stamp;
    // -16 and 11 are ODBC's SQL_C_SLONG and SQL_C_TIMESTAMP. The buffer lengths are the sizes of
    // SQLINTEGER (4) and TIMESTAMP_STRUCT (16), and a fresh scalar starts out null.
    EXPECT_EQ(number.GetCType(), -16);
    EXPECT_EQ(number.GetBufferLength(), 4);
    EXPECT_EQ(number.GetColumnSize(), 0u);
    EXPECT_EQ(stamp.GetCType(), 11);
    EXPECT_EQ(stamp.GetBufferLength(), 16);
    EXPECT_EQ(*number.GetIndicator(), SQL_NULL_DATA);

    // A scalar accepts only an item count of one; the flags argument, 7 here, raises nothing.
    number.Allocate(1, 7);
    EXPECT_EQ(LogicErrorOf([&] { number.Allocate(2, 0); }), "Item count must be 1");
    EXPECT_EQ(LogicErrorOf([&] { stamp.Allocate(0, 0); }), "Item count must be 1");
}

TEST(DataTypesTest, ScalarValueIsCheckedBeforeUse)
{
    Long number;
    EXPECT_EQ(LogicErrorOf([&] { number.GetValue(); }), "Can't access null object");
    // Copying a null scalar is allowed, and the copy stays null.
    const Long nullCopy(number);
    EXPECT_EQ(*const_cast<Long&>(nullCopy).GetIndicator(), SQL_NULL_DATA);

    *static_cast<SQLINTEGER*>(number.GetBuffer()) = -2147483647 - 1;
    *number.GetIndicator() = 4;
    // An indicator equal to the buffer length, 4, makes the value readable; the smallest 32-bit
    // value shows nothing is narrowed.
    EXPECT_EQ(number.GetValue(), -2147483647 - 1);
    Long moved(std::move(number));
    EXPECT_EQ(moved.GetValue(), -2147483647 - 1);
    EXPECT_EQ(number.GetValue(), -2147483647 - 1) << "a move copies";

    *number.GetIndicator() = 8;
    // Any other non-null indicator, here 8, makes both reading and copying throw.
    EXPECT_EQ(LogicErrorOf([&] { number.GetValue(); }), "Data is not valid");
    EXPECT_EQ(LogicErrorOf([&] { Long copy(number); }), "Data is not valid");

    Timestamp stamp;
    // For the timestamp only 16, its own size, is valid; a shorter, zero or SQL_NO_TOTAL indicator
    // is refused.
    for (const SQLLEN bad : {SQLLEN{4}, SQLLEN{0}, SQLLEN{SQL_NO_TOTAL}})
    {
        *stamp.GetIndicator() = bad;
        EXPECT_EQ(LogicErrorOf([&] { stamp.GetValue(); }), "Data is not valid");
    }
    *stamp.GetIndicator() = 16;
    static_cast<TIMESTAMP_STRUCT*>(stamp.GetBuffer())->year = 2024;
    Timestamp copy;
    // Copy assignment carries both the value and the indicator.
    copy = stamp;
    EXPECT_EQ(copy.GetValue().year, 2024);
}

TEST(DataTypesTest, TextAllocationKeepsOrReplacesTheArray)
{
    Text text;
    // -8 is SQL_C_WCHAR; an unallocated text has no array, and zero capacity and byte length.
    EXPECT_EQ(text.GetCType(), -8);
    EXPECT_EQ(text.GetCapacity(), 0u);
    EXPECT_EQ(text.GetBufferLength(), 0);
    EXPECT_EQ(text.GetBuffer(), nullptr);

    text.Allocate(64, 0);
    // Allocate(n) reserves n + 1 units so the terminator fits: 64 gives 65 units, or 130 bytes.
    EXPECT_EQ(text.GetCapacity(), 65u);
    EXPECT_EQ(text.GetBufferLength(), 130);
    Fill(text, u"abc", 6);
    const SQLPOINTER array = text.GetBuffer();

    // A request no larger than the current 64 keeps the array and its contents and only takes the
    // new flags.
    for (const size_t smaller : {size_t{10}, size_t{64}})
    {
        text.Allocate(smaller, 1);
        EXPECT_EQ(text.GetBuffer(), array);
        EXPECT_EQ(text.GetCapacity(), 65u);
        EXPECT_EQ(Read(text), u"abc");
        EXPECT_EQ(text.GetFlags(), 1);
    }

    EXPECT_EQ(LogicErrorOf([&] { text.Allocate(0, 0); }), "Size of buffer cannot be zero items");
    EXPECT_EQ(text.GetFlags(), 1) << "a failed allocation changes nothing";

    // A larger request replaces the array: 100 gives 101 units and 202 bytes. The old value does
    // not survive, so the text reads as null.
    text.Allocate(100, 0);
    EXPECT_EQ(text.GetCapacity(), 101u);
    EXPECT_EQ(text.GetBufferLength(), 202);
    EXPECT_TRUE(text.IsNull());
}

TEST(DataTypesTest, TextValidityByIndicatorAndFlags)
{
    struct Case
    {
        SQLLEN indicator;
        int flags;
        // Empty: "Data is not valid".
        std::optional<size_t> units;
    };
    // Capacity is 65 units (130 bytes), with 64 units written. An indicator of 128 bytes fits and
    // is valid under either flags, and 0 is an empty value. 130, 2000 or SQL_NO_TOTAL mean the
    // value was cut; only flags 1 accepts that, giving the 64 units held. 7 and -2 are refused
    // under both flags.
    const Case cases[] = {
        {128, 0, 64},
        {128, 1, 64},
        {0, 0, 0},
        {130, 0, std::nullopt},
        {130, 1, 64},
        {2000, 1, 64},
        {SQL_NO_TOTAL, 0, std::nullopt},
        {SQL_NO_TOTAL, 1, 64},
        {7, 0, std::nullopt},
        {7, 1, std::nullopt},
        {-2, 0, std::nullopt},
        {-2, 1, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "indicator " << c.indicator << " flags " << c.flags);
        Text text;
        text.Allocate(64, c.flags);
        Fill(text, Repeat(u'x', 100), c.indicator);
        if (c.units)
        {
            EXPECT_FALSE(text.IsNull());
            EXPECT_EQ(text.GetItemCount(), *c.units);
        }
        else
        {
            // An invalid value makes IsNull, GetItemCount, copy and move all throw the same error.
            EXPECT_EQ(LogicErrorOf([&] { text.IsNull(); }), "Data is not valid");
            EXPECT_EQ(LogicErrorOf([&] { text.GetItemCount(); }), "Data is not valid");
            EXPECT_EQ(LogicErrorOf([&] { Text copy(text); }), "Data is not valid");
            EXPECT_EQ(LogicErrorOf([&] { Text moved(std::move(text)); }), "Data is not valid");
            EXPECT_NE(text.GetBuffer(), nullptr) << "a refused move leaves the source alone";
        }
    }
}

TEST(DataTypesTest, NullTextRefusesAccess)
{
    // A default text is null; reading its items is refused, but copying it gives another null.
    Text text;
    EXPECT_TRUE(text.IsNull());
    EXPECT_EQ(LogicErrorOf([&] { text.GetItemCount(); }), "Can't access null object");
    EXPECT_EQ(LogicErrorOf([&] { text.GetItems(); }), "Can't access null object");
    const Text copy(text);
    EXPECT_TRUE(copy.IsNull());

    // With a non-null indicator and no array, the item count reports the missing buffer while
    // IsNull reports invalid data.
    Text unallocated;
    *unallocated.GetIndicator() = 2;
    EXPECT_EQ(LogicErrorOf([&] { unallocated.GetItemCount(); }), "Cannot get item count if no buffer is allocated");
    EXPECT_EQ(LogicErrorOf([&] { unallocated.IsNull(); }), "Data is not valid");
}

TEST(DataTypesTest, CopyShrinksToTheValueAndMoveTakesTheArray)
{
    Text text;
    text.Allocate(64, 0);
    Fill(text, u"0123456789", 20);

    // A copy allocates just the value plus a terminator: 20 bytes is 10 units, so capacity 11 and
    // column size 10. The indicator is kept and the flags reset to 0.
    Text copy(text);
    EXPECT_EQ(copy.GetCapacity(), 11u);
    EXPECT_EQ(*copy.GetIndicator(), 20);
    EXPECT_EQ(copy.GetColumnSize(), 10u);
    EXPECT_EQ(copy.GetFlags(), 0);
    EXPECT_EQ(Read(copy), u"0123456789");
    EXPECT_EQ(static_cast<SQLWCHAR*>(copy.GetBuffer())[10], 0);
    EXPECT_NE(copy.GetBuffer(), text.GetBuffer());

    const SQLPOINTER array = text.GetBuffer();
    // A move takes the array itself and leaves the source null, with no array and zero capacity.
    Text moved(std::move(text));
    EXPECT_EQ(moved.GetBuffer(), array);
    EXPECT_EQ(moved.GetCapacity(), 65u);
    EXPECT_EQ(Read(moved), u"0123456789");
    EXPECT_TRUE(text.IsNull());
    EXPECT_EQ(text.GetBuffer(), nullptr);
    EXPECT_EQ(text.GetCapacity(), 0u);

    Text assigned;
    // Assignments follow the same rules: copy assignment duplicates the value, and move assignment
    // takes the array.
    assigned = copy;
    EXPECT_EQ(Read(assigned), u"0123456789");
    assigned = std::move(moved);
    EXPECT_EQ(assigned.GetBuffer(), array);
    EXPECT_TRUE(moved.IsNull());
}

/*
 * Holds one text column or parameter buffer in the form ODBC binding takes, and hands the array,
 * its byte length and a pointer to its length indicator to BaseDataType through the overridden
 * getters. Allocate must come before any read: with capacity 0 there is no item count. The
 * indicator alone records the value's state. SQL_NULL_DATA marks NULL, SQL_NO_TOTAL stands for the
 * full array, and any other value is a byte count that CheckValid tests before items are read.
 * Copies and moves pass through that check, and both assignments build a temporary and swap with
 * it.
 */
#pragma once

#include "rdbms/BaseDataType.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Quorvelant::Rdbms
{
// The unit a text buffer holds. Wide text crosses ODBC as 16-bit SQLWCHAR whatever the platform's wchar_t is.
template <typename T>
struct CompoundStorage;

template <>
struct CompoundStorage<wchar_t>
{
    using Type = SQLWCHAR;
};

// A text column: an owned array of units with room for a terminating zero, and its length indicator.
template <typename T, SQLSMALLINT CType>
class CompoundDataType : public BaseDataType<CType, CompoundDataType<T, CType>>
{
public:
    using Unit = typename CompoundStorage<T>::Type;
    // Bytes per unit, 2 for the wide instance; it turns unit counts into the byte lengths that the
    // indicator and the buffer length use.
    static constexpr SQLLEN UnitSize = static_cast<SQLLEN>(sizeof(Unit));

    CompoundDataType() = default;

    // A copy holds only the value, sized to its item count plus a terminator. A 5-unit value in a
    // 100-unit buffer copies to 6 units with an indicator of 10 bytes. A NULL source leaves this
    // copy NULL and unallocated, and the flags stay 0.
    CompoundDataType(const CompoundDataType& other)
    {
        if (other.indicator == SQL_NULL_DATA)
            return;
        const size_t count = other.GetItemCount();
        if (!other.items)
            throw std::logic_error("Invalid items pointer passed in");
        items = std::make_unique<Unit[]>(count + 1);
        std::copy_n(other.items.get(), count, items.get());
        items[count] = 0;
        indicator = static_cast<SQLLEN>(count) * UnitSize;
        capacity = count + 1;
        columnSize = count;
    }

    // The source is checked before anything is taken, so an invalid one throws and stays intact.
    // Once taken it is NULL and has no array.
    CompoundDataType(CompoundDataType&& other)
    {
        other.CheckValid();
        indicator = std::exchange(other.indicator, SQL_NULL_DATA);
        items = std::move(other.items);
        flags = std::exchange(other.flags, 0);
        capacity = std::exchange(other.capacity, 0);
        columnSize = std::exchange(other.columnSize, 0);
    }

    CompoundDataType& operator=(const CompoundDataType& other)
    {
        if (this != &other)
        {
            // Copying into a temporary first means a copy that throws leaves this object
            // unchanged.
            CompoundDataType copy(other);
            Swap(copy);
        }
        return *this;
    }

    CompoundDataType& operator=(CompoundDataType&& other)
    {
        if (this != &other)
        {
            // The move constructor checks the source before the swap, so an invalid source throws
            // with both objects unchanged. The old array leaves with the temporary.
            CompoundDataType taken(std::move(other));
            Swap(taken);
        }
        return *this;
    }

    ~CompoundDataType() override = default;

    // A smaller request keeps the larger array and its contents; a larger one replaces it and makes it NULL.
    void Allocate(size_t itemCount, int newFlags) override
    {
        if (itemCount == 0)
            throw std::logic_error("Size of buffer cannot be zero items");
        // The +1 is the terminator slot. Allocate(10) makes capacity 11, and a later Allocate(5)
        // finds 11 >= 6, so it keeps the array, the value and the indicator and changes only the
        // flags.
        if (capacity < itemCount + 1)
        {
            items = std::make_unique<Unit[]>(itemCount + 1);
            capacity = itemCount + 1;
            indicator = SQL_NULL_DATA;
        }
        flags = newFlags;
    }

    SQLLEN GetBufferLength() const override { return static_cast<SQLLEN>(capacity) * UnitSize; }

    SQLPOINTER GetBuffer() override { return items.get(); }

    SQLLEN* GetIndicator() override { return &indicator; }

    SQLULEN GetColumnSize() const override { return columnSize; }

    void CheckValid() const
    {
        if (indicator == SQL_NULL_DATA)
            return;
        const SQLLEN bytes = GetByteLength();
        // The byte count must be whole units and, unless the flags are 1, must leave room for the
        // terminator. With capacity 11 the buffer is 22 bytes, so 20 bytes passes, while 22 bytes
        // or SQL_NO_TOTAL (counted as 22) passes only with flags 1.
        if (bytes < 0 || bytes % UnitSize != 0 || (flags != 1 && bytes >= GetBufferLength()))
            throw std::logic_error("Data is not valid");
    }

    // A non-NULL indicator that fails CheckValid throws here instead of yielding either answer.
    bool IsNull() const
    {
        if (indicator == SQL_NULL_DATA)
            return true;
        CheckValid();
        return false;
    }

    // Units of the value, never more than the array holds before its terminator.
    size_t GetItemCount() const
    {
        if (indicator == SQL_NULL_DATA)
            throw std::logic_error("Can't access null object");
        if (capacity < 1)
            throw std::logic_error("Cannot get item count if no buffer is allocated");
        CheckValid();
        // A count longer than the array, which flags 1 allows, is cut to the units before the
        // terminator slot: 40 bytes at capacity 11 gives min(20, 10) = 10.
        return std::min(static_cast<size_t>(GetByteLength() / UnitSize), capacity - 1);
    }

    // Returns the array without checking the indicator; GetItemCount says how many units are
    // valid.
    const Unit* GetItems() const
    {
        if (indicator == SQL_NULL_DATA)
            throw std::logic_error("Can't access null object");
        return items.get();
    }

    int GetFlags() const { return flags; }

    // In units, terminator included; 0 before the first Allocate.
    size_t GetCapacity() const { return capacity; }

private:
    // SQL_NO_TOTAL stands for the whole array.
    SQLLEN GetByteLength() const { return indicator == SQL_NO_TOTAL ? GetBufferLength() : indicator; }

    // All five fields move together, so the assignments exchange whole states.
    void Swap(CompoundDataType& other)
    {
        std::swap(indicator, other.indicator);
        std::swap(items, other.items);
        std::swap(flags, other.flags);
        std::swap(capacity, other.capacity);
        std::swap(columnSize, other.columnSize);
    }

    SQLLEN indicator = SQL_NULL_DATA;
    std::unique_ptr<Unit[]> items;
    int flags = 0;
    size_t capacity = 0;
    size_t columnSize = 0;
};

extern template class CompoundDataType<wchar_t, SQL_C_WCHAR>;
} // namespace Quorvelant::Rdbms

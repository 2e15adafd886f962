/*
 * Defines a bindable buffer for one fixed-size value: ODBC writes the value and its indicator
 * through the pointers GetBuffer and GetIndicator return, and GetValue reads the value back only
 * when the indicator shows a full, non-NULL value. Copies and moves carry the value only in that
 * valid state.
 */
#pragma once

#include "rdbms/BaseDataType.h"

#include <sql.h>
#include <sqlext.h>

#include <stdexcept>

namespace Quorvelant::Rdbms
{
// The value a scalar buffer holds. A repository "long" is 32 bits whatever the platform's long is.
template <typename T>
struct ScalarStorage
{
    using Type = T;
};

// Stores long as SQLINTEGER so the buffer is 4 bytes even where long is 8, matching SQL_C_SLONG.
template <>
struct ScalarStorage<long>
{
    using Type = SQLINTEGER;
};

// A fixed-size column value with its indicator; NULL until ODBC writes it.
template <typename T, SQLSMALLINT CType>
class ScalarDataType : public BaseDataType<CType, ScalarDataType<T, CType>>
{
public:
    using ValueType = typename ScalarStorage<T>::Type;
    static constexpr SQLLEN ValueSize = static_cast<SQLLEN>(sizeof(ValueType));

    ScalarDataType() = default;

    // A NULL source leaves the copy NULL; otherwise CheckValid throws on a partial or unknown
    // length such as SQL_NO_TOTAL, so a copy holds either NULL or a full ValueSize value.
    ScalarDataType(const ScalarDataType& other)
    {
        if (other.indicator == SQL_NULL_DATA)
            return;
        other.CheckValid();
        value = other.value;
        indicator = ValueSize;
    }

    // Moving a scalar is copying it.
    ScalarDataType(ScalarDataType&& other) : ScalarDataType(static_cast<const ScalarDataType&>(other)) {}

    ScalarDataType& operator=(const ScalarDataType& other)
    {
        if (this != &other)
        {
            // Copying into a temporary first means a throwing CheckValid leaves this object
            // unchanged.
            const ScalarDataType copy(other);
            indicator = copy.indicator;
            value = copy.value;
        }
        return *this;
    }

    ScalarDataType& operator=(ScalarDataType&& other) { return *this = static_cast<const ScalarDataType&>(other); }

    ~ScalarDataType() override = default;

    // Only one value fits the fixed buffer, so any other count, zero included, throws.
    void Allocate(size_t itemCount, int /*flags*/) override
    {
        if (itemCount != 1)
            throw std::logic_error("Item count must be 1");
    }

    SQLLEN GetBufferLength() const override { return ValueSize; }

    SQLPOINTER GetBuffer() override { return &value; }

    SQLLEN* GetIndicator() override { return &indicator; }

    SQLULEN GetColumnSize() const override { return 0; }

    ValueType& GetValue()
    {
        CheckReadable();
        return value;
    }

    const ValueType& GetValue() const
    {
        CheckReadable();
        return value;
    }

private:
    void CheckValid() const
    {
        if (indicator != SQL_NULL_DATA && indicator != ValueSize)
            throw std::logic_error("Data is not valid");
    }

    void CheckReadable() const
    {
        if (indicator == SQL_NULL_DATA)
            throw std::logic_error("Can't access null object");
        CheckValid();
    }

    SQLLEN indicator = SQL_NULL_DATA;
    ValueType value{};
};

extern template class ScalarDataType<long, SQL_C_SLONG>;
extern template class ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP>;
} // namespace Quorvelant::Rdbms

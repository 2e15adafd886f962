#pragma once

namespace Quorvelant::Dao
{
// A forward-only cursor over rows; always held by std::shared_ptr and walked through RowSet.
template <typename T>
class IRowSet
{
public:
    virtual ~IRowSet() = default;
    // No current row.
    virtual bool IsEnd() const = 0;
    // The set had no row at all.
    virtual bool IsEmpty() const = 0;
    virtual void First() = 0;
    virtual void MoveNext() = 0;
    virtual const T& Current() const = 0;
    virtual T& Current() = 0;
};
} // namespace Quorvelant::Dao

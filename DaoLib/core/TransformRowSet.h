/*
 * Wraps an IRowSet so that each row is seen through a function. The wrapper keeps the mapped row,
 * while the source keeps the position. Moves and end tests go to the source. fn runs only when a
 * new source row is reached, and Current returns the kept value without calling fn again.
 */
#pragma once

#include "DaoLib/core/IRowSet.h"

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Quorvelant::Dao
{
// The rows of an open source set mapped through fn, one call of fn per source row.
template <typename T, typename Fn>
auto TransformRowSet(std::shared_ptr<IRowSet<T>> source, Fn fn)
    -> std::shared_ptr<IRowSet<std::decay_t<std::invoke_result_t<Fn&, const T&>>>>
{
    using U = std::decay_t<std::invoke_result_t<Fn&, const T&>>;

    class TransformRowSet : public IRowSet<U>
    {
    public:
        TransformRowSet(Fn fnIn, std::shared_ptr<IRowSet<T>> sourceIn)
            : fn(std::move(fnIn)), source(std::move(sourceIn))
        {
        }

        bool IsEnd() const override { return source->IsEnd(); }

        bool IsEmpty() const override { return source->IsEmpty(); }

        // The source is not rewound: First maps whatever row the source is on, which is its first
        // only when the source is freshly opened.
        void First() override
        {
            if (!source->IsEnd())
                current = fn(std::as_const(*source).Current());
        }

        void MoveNext() override
        {
            source->MoveNext();
            if (!source->IsEnd())
                current = fn(std::as_const(*source).Current());
        }

        const U& Current() const override
        {
            if (IsEnd())
                throw std::runtime_error("At end of data");
            return current;
        }

        U& Current() override
        {
            if (IsEnd())
                throw std::runtime_error("At end of data");
            return current;
        }

    private:
        Fn fn;
        std::shared_ptr<IRowSet<T>> source;
        // This is default-constructed, so U needs a default constructor. Past the end it still
        // holds the last mapped row, but Current refuses to return it.
        U current{};
    };

    // First runs here, so the returned set already holds the mapped form of the source's current
    // row.
    auto set = std::make_shared<TransformRowSet>(std::move(fn), std::move(source));
    set->First();
    return set;
}
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/IRowSet.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
// The answer of a query that needs no SQL because nothing can match.
template <typename Row>
class EmptyRowSet : public IRowSet<Row>
{
public:
    bool IsEnd() const override { return true; }

    bool IsEmpty() const override { return true; }

    void First() override {}

    void MoveNext() override { throw std::runtime_error("empty RowSet"); }

    const Row& Current() const override { throw std::runtime_error("empty RowSet"); }

    Row& Current() override { throw std::runtime_error("empty RowSet"); }
};
} // namespace Quorvelant::Dao

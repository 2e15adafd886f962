#pragma once

#include <cstdint>

namespace Quorvelant::Dao
{
// Draws the repository's next version number.
class IVersionSequenceTable
{
public:
    virtual ~IVersionSequenceTable() = default;
    // A new number, drawn in this session; -1 when the database gives none.
    virtual std::int32_t GetNextVersionNumber() = 0;
};
} // namespace Quorvelant::Dao

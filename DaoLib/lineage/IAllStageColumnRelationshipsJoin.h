#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quorvelant::Dao
{
// (column key, column name) -> its related (column key, column name) pairs in relationship order, the
// columns sorted by key, then name.
using ColumnPairMap =
    std::map<std::pair<std::int32_t, std::wstring>, std::vector<std::pair<std::int32_t, std::wstring>>>;

// The column relationships of one type of a stage table, as a map of columns to their related columns.
class IAllStageColumnRelationshipsJoin
{
public:
    virtual ~IAllStageColumnRelationshipsJoin() = default;
    virtual ColumnPairMap GetColumnPairsForRelTypeHash(std::int32_t objKey) = 0;
    virtual ColumnPairMap GetColumnPairsForRelTypeM(std::int32_t objKey) = 0;
    virtual ColumnPairMap GetColumnPairsForRelTypeS(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/ListScriptsContainingObjectJoinRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The scripts with a line that holds the text and none of the excluded texts, ignoring letter case; the texts are
// matched literally.
class IListScriptsContainingObjectJoin
{
public:
    virtual ~IListScriptsContainingObjectJoin() = default;
    virtual RowSet<ListScriptsContainingObjectJoinRow> Get(const std::wstring& text,
                                                           const std::vector<std::wstring>& excludedTexts) = 0;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/GetScriptLineContainingObjectJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The lines of a script that hold the text, ignoring letter case, in line order; the text is matched literally.
class IGetScriptLineContainingObjectJoin
{
public:
    virtual ~IGetScriptLineContainingObjectJoin() = default;
    virtual RowSet<GetScriptLineContainingObjectJoinRow> Get(const std::wstring& text, std::int32_t scriptKey) = 0;
};
} // namespace Quorvelant::Dao

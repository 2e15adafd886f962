#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/olap/CubeTabTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The cubes of qv_cube_tab.
class ICubeTabTable
{
public:
    virtual ~ICubeTabTable() = default;
    virtual RowSet<CubeTabTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // Sets the keys given and leaves the others; with none given nothing is sent.
    virtual void UpdateSourceByObjKey(std::int32_t objKey, const std::optional<std::int32_t>& connectKey,
                                      const std::optional<std::int32_t>& dbKey,
                                      const std::optional<std::int32_t>& srcKey) = 0;
};
} // namespace Quorvelant::Dao

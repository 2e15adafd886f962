#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/JoinTabTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The join tables of qv_join_tab.
class IJoinTabTable
{
public:
    virtual ~IJoinTabTable() = default;
    virtual RowSet<JoinTabTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // Sets the repository creation and modification times to the database's current time.
    virtual void SetCreatedAndModifiedNow(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao

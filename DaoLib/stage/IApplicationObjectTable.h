#pragma once

#include "DaoLib/stage/ApplicationObjectTableRow.h"

#include <vector>

namespace Quorvelant::Dao
{
// Adds the objects and actions of applications to qv_app_obj.
class IApplicationObjectTable
{
public:
    virtual ~IApplicationObjectTable() = default;
    // The whole list in one statement; an empty list runs nothing, a NULL key throws before anything runs and
    // a NULL text is written as the empty text.
    virtual void InsertMany(const std::vector<ApplicationObjectTableRow>& entries) = 0;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/stage/ApplicationObjectTable.h"

namespace Quorvelant::Dao
{
// qv_app_obj on a Teradata repository.
class ApplicationObjectTableTeradata : public ApplicationObjectTable
{
public:
    using ApplicationObjectTable::ApplicationObjectTable;

    void InsertMany(const std::vector<ApplicationObjectTableRow>& entries) override;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/stage/StageTabTable.h"

namespace Quorvelant::Dao
{
// qv_stage_tab on an Oracle repository.
class StageTabTableOracle : public StageTabTable
{
public:
    using StageTabTable::StageTabTable;

protected:
    // TO_DATE('yyyy-mm-dd hh:mm:ss', ...): Oracle's DATE keeps no fraction.
    std::wstring TimestampLiteral(const TIMESTAMP_STRUCT& timestamp) const override;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/scripts/ScriptProcRunnerTableRow.h"

namespace Quorvelant::Dao
{
// The settings of the script and procedure runners: the one row of qv_table_attributes with type 'R' and
// object key 0.
class IScriptProcRunnerTable
{
public:
    virtual ~IScriptProcRunnerTable() = default;
    // The runner row, or a row of NULLs when there is none.
    virtual ScriptProcRunnerTableRow Get() = 0;
    // Replaces the runner row with this one, or removes it for a row of NULLs; all or nothing.
    virtual void Save(const ScriptProcRunnerTableRow& row) = 0;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/objects/VersionSequenceTable.h"

namespace Quorvelant::Dao
{
// Version numbers on an Oracle repository.
class VersionSequenceTableOracle : public VersionSequenceTable
{
public:
    using VersionSequenceTable::VersionSequenceTable;

    std::int32_t GetNextVersionNumber() override;
};
} // namespace Quorvelant::Dao

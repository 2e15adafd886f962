#pragma once

#include "DaoLib/objects/VersionSequenceTable.h"

namespace Quorvelant::Dao
{
// Version numbers on a Teradata repository.
class VersionSequenceTableTeradata : public VersionSequenceTable
{
public:
    using VersionSequenceTable::VersionSequenceTable;

    std::int32_t GetNextVersionNumber() override;
};
} // namespace Quorvelant::Dao

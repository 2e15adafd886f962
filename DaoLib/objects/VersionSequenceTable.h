#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/IVersionSequenceTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The version numbers: each repository database draws them its own way, so each has its variant.
class VersionSequenceTable : public IVersionSequenceTable, protected RepositoryTable
{
public:
    VersionSequenceTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t GetNextVersionNumber() override = 0;
};
} // namespace Quorvelant::Dao

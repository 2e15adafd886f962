#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingParentTabTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same statements on every repository database; the database type says how statements are held together.
class SourceMappingParentTabTable : public ISourceMappingParentTabTable, protected RepositoryTable
{
public:
    SourceMappingParentTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<SourceMappingParentTabTableRow> GetParentTable(int parentObjectType, std::int32_t parentObjKey) override;
    bool ClearParentTableSettings(int parentObjectType, std::int32_t parentObjKey) override;
    bool CopyMappingToParentTable(int parentObjectType, std::int32_t parentObjKey, std::int32_t mappingKey) override;

private:
    // Throws when the parent's link row has no position for one of the two links.
    void CheckRoomForLinks(std::int32_t parentObjKey, std::int32_t mappingKey);
};
} // namespace Quorvelant::Dao

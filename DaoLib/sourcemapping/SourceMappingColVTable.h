#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingColVTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same statements on every repository database.
class SourceMappingColVTable : public ISourceMappingColVTable, protected RepositoryTable
{
public:
    SourceMappingColVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey) override;
    RowSet<SourceMappingColVTableRow> GetByVersionNo(std::int32_t versionNo) override;

    // The snapshot statement, for running it together with the other three tables' snapshots.
    std::wstring CopyToVersionText(std::int32_t versionNo, std::int32_t parentObjKey) const;
};
} // namespace Quorvelant::Dao

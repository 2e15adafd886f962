#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingTabVTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same statements on every repository database.
class SourceMappingTabVTable : public ISourceMappingTabVTable, protected RepositoryTable
{
public:
    SourceMappingTabVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey) override;
    RowSet<SourceMappingTabVTableRow> GetByVersionNo(std::int32_t versionNo) override;
    RowSet<SourceMappingTabVTableRow> GetByVersionNoAndParentObjKey(std::int32_t versionNo,
                                                                    std::int32_t parentObjKey) override;
    RowSet<SourceMappingTabVTableRow> GetByParentObjKey(std::int32_t parentObjKey) override;

    // The snapshot statement, for running it together with the other three tables' snapshots.
    std::wstring CopyToVersionText(std::int32_t versionNo, std::int32_t parentObjKey) const;
};
} // namespace Quorvelant::Dao

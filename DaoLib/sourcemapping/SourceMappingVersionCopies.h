#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/SourceMappingAttVTable.h"
#include "DaoLib/sourcemapping/SourceMappingColVTable.h"
#include "DaoLib/sourcemapping/SourceMappingTabVTable.h"
#include "DaoLib/sourcemapping/SourceMappingXatVTable.h"
#include "rdbms/DatabaseType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The four snapshots of a parent's source mappings under one version number, taken together: a version holds
// all four tables' rows or none.
class SourceMappingVersionCopies : private RepositoryTable
{
public:
    SourceMappingVersionCopies(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey);

private:
    SourceMappingTabVTable headers;
    SourceMappingColVTable columns;
    SourceMappingAttVTable attributes;
    SourceMappingXatVTable extendedAttributes;
};
} // namespace Quorvelant::Dao

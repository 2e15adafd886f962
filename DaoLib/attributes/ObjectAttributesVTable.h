/*
 * Declares the table class for qv_object_attributes_v behind IObjectAttributesVTable. Updates take
 * a version number, while reads and deletes cover all versions of one object and type.
 * RepositoryTable is inherited private, so its helpers serve this class alone.
 */
#pragma once

#include "DaoLib/attributes/IObjectAttributesVTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>

namespace Quorvelant::Dao
{
// qv_object_attributes_v: one text for every repository database.
class ObjectAttributesVTable : public IObjectAttributesVTable, private RepositoryTable
{
public:
    ObjectAttributesVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ObjectAttributesVTableRow> GetByObjKeyAndType(std::int32_t objKey, const std::wstring& attType) override;
    bool UpdateByObjKeyAndType(std::int32_t objKey, std::int32_t versionNo, const std::wstring& attType,
                               const std::wstring& valuesJson) override;
    bool DeleteByObjKeyAndType(std::int32_t objKey, const std::wstring& attType) override;
};
} // namespace Quorvelant::Dao

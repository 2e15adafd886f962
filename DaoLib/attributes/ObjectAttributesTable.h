/*
 * Declares the repository table class for qv_object_attributes behind IObjectAttributesTable,
 * whose database variants take its statements unchanged. RepositoryTable is inherited protected,
 * so those subclasses can still reach its statement helpers.
 */
#pragma once

#include "DaoLib/attributes/IObjectAttributesTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <utility>

namespace Quorvelant::Dao
{
// qv_object_attributes: every repository database takes the same texts, the insert included.
class ObjectAttributesTable : public IObjectAttributesTable, protected RepositoryTable
{
public:
    // Hands the repository context and the shared statement to RepositoryTable under the name
    // ObjectAttributesTable.
    ObjectAttributesTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ObjectAttributesTableRow> GetAll() override;
    std::optional<ObjectAttributesTableRow> GetByObjKeyAndType(const std::int32_t& objKey,
                                                               const std::wstring& attType) override;
    void Insert(const std::int32_t& objKey, const std::wstring& attType, const std::wstring& valuesJson) override;
    bool UpdateByObjKeyAndType(std::int32_t objKey, const std::wstring& attType,
                               const std::wstring& valuesJson) override;
    bool DeleteByObjKeyAndType(std::int32_t objKey, const std::wstring& attType) override;
};
} // namespace Quorvelant::Dao

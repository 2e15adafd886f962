/*
 * Declares the qv_column_relationship accessor. It implements IColumnRelationshipTable and
 * inherits RepositoryTable privately, unlike the protected inheritance of ColumnAttributesTable. A
 * subclass therefore cannot reach the statement helpers, and every database runs the texts written
 * in ColumnRelationshipTable.cpp.
 */
#pragma once

#include "DaoLib/attributes/IColumnRelationshipTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>

namespace Quorvelant::Dao
{
// qv_column_relationship: one text for every repository database.
class ColumnRelationshipTable : public IColumnRelationshipTable, private RepositoryTable
{
public:
    ColumnRelationshipTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(std::int32_t objKey, std::int32_t colKey, const std::wstring& relType, std::int32_t order,
                std::int32_t relColKey) override;
    RowSet<ColumnRelationshipTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<ColumnRelationshipTableRow> GetByColKey(std::int32_t colKey) override;
    RowSet<ColumnRelationshipTableRow> GetByRelColKey(std::int32_t relColKey) override;
    RowSet<ColumnRelationshipTableRow> GetByObjKeyColKeyAndRelType(std::int32_t objKey, std::int32_t colKey,
                                                                   const std::wstring& relType) override;
    bool UpdateByObjKey(std::int32_t objKey, std::int32_t colKey, const std::wstring& relType, std::int32_t order,
                        std::int32_t relColKey) override;
    // The column key comes before the object key here, the reverse of Insert and UpdateByObjKey,
    // so arguments must follow this order.
    bool UpdateByColKey(std::int32_t colKey, std::int32_t objKey, const std::wstring& relType, std::int32_t order,
                        std::int32_t relColKey) override;
    // Takes relColKey, objKey, colKey, relType, order, another order again; objKey is accepted but
    // not used in the statement.
    bool UpdateByRelColKey(std::int32_t relColKey, std::int32_t objKey, std::int32_t colKey,
                           const std::wstring& relType, std::int32_t order) override;
    bool DeleteByObjKey(std::int32_t objKey) override;
    bool DeleteByObjKeyAndColKey(std::int32_t objKey, std::int32_t colKey) override;
    bool DeleteByRelColKey(std::int32_t relColKey) override;

private:
    // Shared by the three single-key reads; condition is the WHERE text up to the key.
    RowSet<ColumnRelationshipTableRow> GetWhere(const wchar_t* condition, std::int32_t key);
    // Shared by every update and delete; runs the finished text on the plain statement.
    bool RunChange(const StatementText& sql);
};
} // namespace Quorvelant::Dao

/*
 * Declares the qv_column_attributes accessor. It implements IColumnAttributesTable and takes its
 * statement helpers from RepositoryTable through protected inheritance. The per-database
 * subclasses, which add no statements, can therefore reach those helpers, while callers see only
 * the interface.
 */
#pragma once

#include "DaoLib/attributes/IColumnAttributesTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <utility>

namespace Quorvelant::Dao
{
// qv_column_attributes: every repository database takes the same texts, the insert included.
class ColumnAttributesTable : public IColumnAttributesTable, protected RepositoryTable
{
public:
    ColumnAttributesTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ColumnAttributesTableRow> GetAll() override;
    // Keys are taken by const reference here and by value in the update and delete, which changes
    // nothing for callers passing plain ints.
    std::optional<ColumnAttributesTableRow> GetByObjKeyColKeyAndType(const std::int32_t& objKey,
                                                                     const std::int32_t& colKey,
                                                                     const std::wstring& attType) override;
    void Insert(const std::int32_t& objKey, const std::int32_t& colKey, const std::wstring& attType,
                const std::wstring& valuesJson) override;
    bool UpdateByObjKeyColKeyAndType(std::int32_t objKey, std::int32_t colKey, const std::wstring& attType,
                                     const std::wstring& valuesJson) override;
    bool DeleteByObjKeyColKeyAndType(std::int32_t objKey, std::int32_t colKey, const std::wstring& attType) override;
};
} // namespace Quorvelant::Dao

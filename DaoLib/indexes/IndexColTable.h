/*
 * Declares the concrete qv_index_col access class. It overrides every method of IIndexColTable and
 * takes RepositoryTable as a protected base, so that base's public helpers are reachable inside
 * this class and its subclasses but not from outside through it. GetDatabaseType is left pure, so
 * the class is abstract and a subclass must name its database type, which the private InsertRow
 * passes on. Three private helpers carry the shared SQL building: InsertRow for each insert,
 * Select for each query, and Run for each update and delete.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/indexes/IIndexColTable.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_index_col; the variant of each repository database gives its dialect, which shows in how an insert
// reads its row back.
class IndexColTable : public IIndexColTable, protected RepositoryTable
{
public:
    IndexColTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t Insert(std::int32_t objKey, std::int32_t indexKey, std::int32_t columnNo, const std::wstring& column,
                        const std::wstring& foreignTable, const std::wstring& foreignColumn,
                        const std::wstring& columnOrder, const std::wstring& table,
                        const std::wstring& includeFlag) override;
    std::int32_t InsertColumnWithoutForeignKey(std::int32_t objKey, std::int32_t indexKey, const std::wstring& column,
                                               std::int32_t columnNo) override;
    std::int32_t InsertForeignKeyColumn(std::int32_t objKey, std::int32_t indexKey, const std::wstring& column,
                                        std::int32_t columnNo, std::wstring foreignTable,
                                        std::wstring foreignColumn) override;
    std::int32_t InsertIncludedColumn(std::int32_t objKey, std::int32_t indexKey, const std::wstring& column,
                                      std::int32_t columnNo) override;
    std::int32_t InsertForeignKeyColumnRef(std::int32_t objKey, std::int32_t indexKey, const std::wstring& column,
                                           std::int32_t columnNo, const std::wstring& foreignTable,
                                           const std::wstring& foreignColumn) override;
    std::int32_t InsertColumn(std::int32_t objKey, std::int32_t indexKey, const std::wstring& column,
                              std::int32_t columnNo) override;
    RowSet<IndexColTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<IndexColTableRow> GetByIndexKey(std::int32_t indexKey) override;
    RowSet<IndexColTableRow> GetByIndexKeyOrderedByIncludeFlag(std::int32_t indexKey) override;
    RowSet<IndexColTableRow> GetByIndexKeyOrderedByColumnNo(std::int32_t indexKey) override;
    RowSet<IndexColTableRow> GetByObjKeyAndColumnName(std::int32_t objKey, const std::wstring& column) override;
    RowSet<IndexColTableRow> GetPrimaryIndexColumns(std::int32_t objKey) override;
    bool UpdateByObjKey(std::int32_t objKey, std::int32_t indexKey, std::int32_t columnNo, const std::wstring& column,
                        const std::wstring& foreignTable, const std::wstring& foreignColumn,
                        const std::wstring& columnOrder, const std::wstring& table,
                        const std::wstring& includeFlag) override;
    // objKey is named here but left unnamed and unread in the definition.
    bool UpdateByIndexKey(std::int32_t indexKey, std::int32_t objKey, std::int32_t columnNo, const std::wstring& column,
                          const std::wstring& foreignTable, const std::wstring& foreignColumn,
                          const std::wstring& columnOrder, const std::wstring& table,
                          const std::wstring& includeFlag) override;
    bool DeleteByObjKey(std::int32_t objKey) override;
    bool DeleteByIndexKey(std::int32_t indexKey) override;
    bool DeleteByObjKeyAndIndexKey(std::int32_t objKey, std::int32_t indexKey) override;

protected:
    // Pure, so IndexColTable cannot be created itself; the answer is read once per insert and
    // handed to InsertReadingObjKey.
    virtual DatabaseType GetDatabaseType() const = 0;

private:
    // columns: joined with ", "; writeValues writes their values likewise.
    std::int32_t InsertRow(std::int32_t objKey, std::int32_t indexKey, std::int32_t columnNo, const wchar_t* columns,
                           const std::function<void(StatementText&)>& writeValues);
    // writeCondition appends everything after the FROM line, starting with its own WHERE.
    RowSet<IndexColTableRow> Select(const std::function<void(StatementText&)>& writeCondition);
    // Finishes the text and returns RunChangeStatement's bool unchanged.
    bool Run(const StatementText& sql);
};
} // namespace Quorvelant::Dao

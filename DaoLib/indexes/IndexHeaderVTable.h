/*
 * Declares access to qv_index_header_v, which keeps one index header row per version number.
 * Writes take the version as an argument, while reads and deletes match only header columns and so
 * reach every version. The class is abstract through GetDatabaseType, which the DB2, Oracle, SQL
 * Server and Teradata subclasses answer.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/indexes/IIndexHeaderVTable.h"
#include "DaoLib/indexes/IndexHeaderColumns.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvelant::Dao
{
// qv_index_header_v; the variant of each repository database gives its dialect, which shows in the
// timestamp literals.
class IndexHeaderVTable : public IIndexHeaderVTable, protected RepositoryTable
{
public:
    IndexHeaderVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // The version goes into ih_version_no, and every other column comes from values.
    bool Insert(std::int32_t versionNo, const IndexHeaderValues& values) override;
    RowSet<IndexHeaderVTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<IndexHeaderVTableRow> GetByIndexKey(std::int32_t indexKey) override;
    RowSet<IndexHeaderVTableRow> GetByIndexName(const std::wstring& indexName) override;
    RowSet<IndexHeaderVTableRow> GetByKeyType(const std::wstring& keyType) override;
    bool UpdateByObjKey(std::int32_t versionNo, const IndexHeaderValues& values) override;
    // The parameter order differs among the updates: UpdateByObjKey takes only versionNo and
    // values, while the others put their key first.
    bool UpdateByIndexKey(std::int32_t indexKey, std::int32_t versionNo, const IndexHeaderValues& values) override;
    bool UpdateByIndexName(const std::wstring& indexName, std::int32_t versionNo,
                           const IndexHeaderValues& values) override;
    bool UpdateByKeyType(const std::wstring& keyType, std::int32_t versionNo, const IndexHeaderValues& values) override;
    bool DeleteByObjKey(std::int32_t objKey) override;
    bool DeleteByIndexKey(std::int32_t indexKey) override;
    bool DeleteByIndexName(const std::wstring& indexName) override;
    bool DeleteByKeyType(const std::wstring& keyType) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;

private:
    // writeCondition receives the statement after the FROM line and must append the whole WHERE
    // clause, keyword included.
    RowSet<IndexHeaderVTableRow> Select(const std::function<void(StatementText&)>& writeCondition);
    // "UPDATE qv_index_header_v SET ", the version and the other columns but those left out, up to the
    // blank before the WHERE.
    StatementText UpdateHead(std::int32_t versionNo, const std::vector<const wchar_t*>& leftOut,
                             const IndexHeaderValues& values) const;
    // Has the same contract as Select, for a DELETE on the versioned table.
    bool Delete(const std::function<void(StatementText&)>& writeCondition);
    bool Run(const StatementText& sql);
};
} // namespace Quorvelant::Dao

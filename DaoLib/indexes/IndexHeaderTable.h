/*
 * Declares the access object for qv_index_header: inserts, row-set reads, updates and deletes
 * addressed by object key, index key, index name, key type or pairs of these, each write reporting
 * success as a bool. The class stays abstract through GetDatabaseType, which each repository
 * subclass answers with its dialect. The private helpers build the shared statement heads, and the
 * results come back through Run for changes or Query for rows.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/indexes/IIndexHeaderTable.h"
#include "DaoLib/indexes/IndexHeaderColumns.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvelant::Dao
{
// qv_index_header; the variant of each repository database gives its dialect, which shows in the server's
// current time of the default inserts and in the timestamp literals.
class IndexHeaderTable : public IIndexHeaderTable, protected RepositoryTable
{
public:
    // Moves the context and statement into the RepositoryTable base, which is inherited protected,
    // so callers see only the IIndexHeaderTable interface.
    IndexHeaderTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    bool InsertTableIndex(std::int32_t objKey, std::int32_t indexKey, const std::wstring& indexName,
                          const std::wstring& table) override;
    bool Insert(const IndexHeaderValues& values) override;
    bool InsertPrimaryIndex(std::int32_t objKey, std::int32_t indexKey, const std::wstring& indexName,
                            const std::wstring& table) override;
    bool InsertMinimal(std::int32_t objKey, std::int32_t indexKey, const std::wstring& indexName,
                       const std::wstring& table) override;
    RowSet<IndexHeaderTableRow> GetAll() override;
    RowSet<IndexHeaderTableRow> GetByObjKeyAndIndexType(std::int32_t objKey, std::optional<wchar_t> indexType) override;
    RowSet<IndexHeaderTableRow> GetByIndexKey(std::int32_t indexKey) override;
    RowSet<IndexHeaderTableRow> GetByIndexName(const std::wstring& indexName) override;
    RowSet<IndexHeaderTableRow> GetByKeyType(const std::wstring& keyType) override;
    RowSet<IndexHeaderTableRow> GetReferencingParameter(const std::wstring& parameterName) override;
    bool UpdateByObjKey(const IndexHeaderValues& values) override;
    bool UpdateByIndexKey(std::int32_t indexKey, const IndexHeaderValues& values) override;
    bool UpdateDefinitionByIndexKey(std::int32_t indexKey, const IndexHeaderValues& values) override;
    bool UpdateByIndexName(const std::wstring& indexName, const IndexHeaderValues& values) override;
    bool UpdateByKeyType(const std::wstring& keyType, const IndexHeaderValues& values) override;
    // Takes the name, the unique, active and clustered flags, the options and the column count as
    // separate arguments instead of an IndexHeaderValues; the flags are wstrings, like the
    // one-character Text columns of the row.
    bool UpdateNameFlagsAndOptionsByObjKeyAndIndexKey(std::int32_t objKey, std::int32_t indexKey,
                                                      const std::wstring& indexName, const std::wstring& unique,
                                                      const std::wstring& active, const std::wstring& clusteredInd,
                                                      const std::wstring& indexOptions,
                                                      std::int32_t columnCount) override;
    // Takes the same arguments as the call above, minus clusteredInd and indexOptions.
    bool UpdateNameAndFlagsByObjKeyAndIndexKey(std::int32_t objKey, std::int32_t indexKey,
                                               const std::wstring& indexName, const std::wstring& unique,
                                               const std::wstring& active, std::int32_t columnCount) override;
    // The argument order is values, then key, the reverse of UpdateDefinitionByIndexKey; because
    // the types differ, a swapped call does not compile rather than silently mixing them up.
    bool UpdateDefinitionTextByIndexKey(const IndexHeaderValues& values, std::int32_t indexKey) override;
    bool DeleteByObjKey(std::int32_t objKey) override;
    bool DeleteByIndexKey(std::int32_t indexKey) override;
    bool DeleteByIndexName(const std::wstring& indexName) override;
    bool DeleteByKeyType(const std::wstring& keyType) override;
    bool DeleteByObjKeyAndIndexKey(std::int32_t objKey, std::int32_t indexKey) override;

protected:
    // Answered by IndexHeaderTableDb2, IndexHeaderTableOracle, IndexHeaderTableSqlServer and
    // IndexHeaderTableTeradata, each with its DatabaseType constant; being const, it can be called
    // from the const helpers below.
    virtual DatabaseType GetDatabaseType() const = 0;

private:
    StatementText SelectHead() const;
    // The two default inserts, which differ in their fixed values.
    bool InsertDefaultIndex(std::int32_t objKey, std::int32_t indexKey, const std::wstring& indexName,
                            const std::wstring& table, const wchar_t* fixedValues);
    // "NULL, <the server's current time>, NULL)" in the dialect.
    const wchar_t* CurrentTimeValues() const;
    // "UPDATE qv_index_header SET " and the assignments of the columns, up to the blank before the WHERE.
    StatementText UpdateHead(const std::vector<IndexHeaderColumn>& columns, const IndexHeaderValues& values) const;
    bool Run(const StatementText& sql);
    RowSet<IndexHeaderTableRow> Query(const StatementText& sql);
};
} // namespace Quorvelant::Dao

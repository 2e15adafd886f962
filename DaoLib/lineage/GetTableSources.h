#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IGetTableSources.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// The sources of an object, one SELECT per call assembled from a branch chosen by object type, a filter and,
// for the kinds that can have source mappings, a union with the mappings. The same text on every repository
// database but for the source-column conversion of cubes and OLAP objects.
class GetTableSources : public IGetTableSources, protected RepositoryTable
{
public:
    GetTableSources(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<GetTableSourcesRow> GetSourcesOfObject(std::int32_t objectType, std::int32_t objectKey,
                                                  std::int32_t groupKey, std::int32_t projectKey,
                                                  std::int32_t connectKey, bool includeJoinColumns) override;
    RowSet<GetTableSourcesRow> GetSourcesOfSourceMapping(std::int32_t sourceMappingKey) override;
    std::wstring BuildSourcesQuery(std::int32_t objectKey, std::int32_t objectType, std::int32_t groupKey,
                                   std::int32_t projectKey, std::int32_t connectKey, bool includeJoinColumns) override;

private:
    // The pieces below are texts of this class only; the filter and branch texts they take were built here.
    StatementText NewFragment() const;
    std::wstring BuildSourcesBranchWithUpdateName(const std::wstring& filterText, std::int32_t objectType) const;
    std::wstring BuildLoadTableSourcesBranch(const std::wstring& filterText, std::int32_t connectKey) const;
    std::wstring BuildSourcesBranch(const std::wstring& filterText, std::int32_t objectType) const;
    std::wstring BuildColumnSourcesBranch(const std::wstring& filterText, std::int32_t objectType,
                                          bool withUpdateName) const;
    std::wstring BuildKeyTextSourcesBranch(const std::wstring& filterText, const wchar_t* columnPrefix,
                                           const wchar_t* table, const wchar_t* sourceColumn,
                                           const std::wstring& updateName) const;
    std::wstring BuildFilterText(std::int32_t groupKey, std::int32_t projectKey, std::int32_t objectKey,
                                 std::int32_t objectType, bool includeJoinColumns) const;
    std::wstring BuildProjectGroupJoins(std::int32_t groupKey, std::int32_t projectKey) const;
    std::wstring BuildProjectGroupCondition(std::int32_t groupKey, std::int32_t projectKey) const;
    std::wstring BuildKeyCondition(std::int32_t objectKey, std::int32_t objectType, bool parentKey) const;
    std::wstring BuildJoinFlagCondition(std::int32_t objectType, bool includeJoinColumns) const;
    std::wstring BuildSourceMappingFilterText(std::int32_t objectKey) const;
    std::wstring BuildSourceMappingUnion(const std::wstring& sourceMappingFilter, std::int32_t objectType,
                                         const std::wstring& branch) const;
    std::wstring BuildSourceMappingSourcesBranch(const std::wstring& filterText) const;
};
} // namespace Quorvelant::Dao

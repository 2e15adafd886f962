#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The columns derived from one source table and column, wherever the repository records a column's source:
// load tables, merge stage tables, the column tables of ten object kinds, source mappings, OLAP measures and
// OLAP dimension attributes. Table and column match without regard to case; an empty sourceTable is no
// restriction. Group or project 0 means any. The Build operations only return texts.
class IGetDerivedKeyAndColumn
{
public:
    virtual ~IGetDerivedKeyAndColumn() = default;
    virtual RowSet<GetDerivedKeyAndColumnRow> Get(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                                  std::int32_t connectKey, std::int32_t groupKey,
                                                  std::int32_t projectKey) = 0;
    virtual std::wstring BuildQuery(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                    std::int32_t connectKey, std::int32_t groupKey, std::int32_t projectKey) = 0;
    virtual std::wstring BuildLoadColumnBranch(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                               std::int32_t connectKey) = 0;
    virtual std::wstring BuildTypedColumnBranch(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                                std::int32_t objectType) = 0;
    virtual std::wstring BuildMergeStageKeysQuery(const std::wstring& sourceTable) = 0;
    virtual std::wstring BuildMergeStageColumnBranch(const std::wstring& sourceTable,
                                                     const std::wstring& sourceColumn) = 0;
    virtual std::wstring BuildOlapMeasureBranch(const std::wstring& sourceTable, const std::wstring& sourceColumn) = 0;
    virtual std::wstring BuildOlapDimAttributeBranch(const std::wstring& sourceTable,
                                                     const std::wstring& sourceColumn) = 0;
    virtual std::wstring BuildSourceMappingColumnBranch(const std::wstring& sourceTable,
                                                        const std::wstring& sourceColumn, std::int32_t objectType) = 0;
};
} // namespace Quorvelant::Dao

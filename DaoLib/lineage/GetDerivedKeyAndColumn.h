#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IGetDerivedKeyAndColumn.h"

namespace Quorvelant::Dao
{
// One statement of twenty branches joined by UNION ALL, in a frame that attaches the derived object and
// filters by group and project. The merge stage tables are found differently on each repository database.
class GetDerivedKeyAndColumn : public IGetDerivedKeyAndColumn, protected RepositoryTable
{
public:
    GetDerivedKeyAndColumn(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<GetDerivedKeyAndColumnRow> Get(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                          std::int32_t connectKey, std::int32_t groupKey,
                                          std::int32_t projectKey) override;
    std::wstring BuildQuery(const std::wstring& sourceTable, const std::wstring& sourceColumn, std::int32_t connectKey,
                            std::int32_t groupKey, std::int32_t projectKey) override;
    std::wstring BuildLoadColumnBranch(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                       std::int32_t connectKey) override;
    std::wstring BuildTypedColumnBranch(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                        std::int32_t objectType) override;
    std::wstring BuildMergeStageColumnBranch(const std::wstring& sourceTable,
                                             const std::wstring& sourceColumn) override;
    std::wstring BuildOlapMeasureBranch(const std::wstring& sourceTable, const std::wstring& sourceColumn) override;
    std::wstring BuildOlapDimAttributeBranch(const std::wstring& sourceTable,
                                             const std::wstring& sourceColumn) override;
    std::wstring BuildSourceMappingColumnBranch(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                                std::int32_t objectType) override;

protected:
    // A piece of the statement: the prefix before table names, no terminator.
    StatementText NewFragment() const;
    // The load branch with the database's function that replaces a NULL ("COALESCE", "NVL").
    std::wstring WriteLoadColumnBranch(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                       std::int32_t connectKey, const wchar_t* nullFunction) const;
    // The keys of the merge stage tables: those whose generation text, lower-cased (generationText), holds
    // "sbtype=" followed by a value of valueList and then a character other than a digit, or the end of the
    // text; a text that also holds the value followed by a digit is not taken. Values and text are joined with
    // the database's concatenation operator.
    std::wstring WriteMergeStageKeysQuery(const std::wstring& sourceTable, const wchar_t* valueList,
                                          const wchar_t* generationText, const wchar_t* concatenation) const;
};
} // namespace Quorvelant::Dao

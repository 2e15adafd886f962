#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/stage/IStageTabTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_stage_tab on SQL Server, DB2 and Teradata; Oracle writes its times in its own form.
class StageTabTable : public IStageTabTable, protected RepositoryTable
{
public:
    StageTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    bool Insert(const Values& values) override;
    RowSet<StageTabTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<StageTabTableRow> GetByTableName(const std::wstring& tableName) override;
    RowSet<StageTabTableRow> GetByShortName(const std::wstring& shortName) override;
    RowSet<StageTabTableRow> GetByBuildKey(std::int32_t buildKey) override;
    RowSet<StageTabTableRow> GetByUpdateKey(std::int32_t updateKey) override;
    RowSet<StageTabTableRow> GetByTypeInd(const std::wstring& typeInd) override;
    bool UpdateByObjKey(const Values& values) override;
    bool UpdateByTableName(const Values& values) override;
    bool UpdateByShortName(const Values& values) override;
    bool UpdateByBuildKey(const Values& values) override;
    bool UpdateByUpdateKey(const Values& values) override;
    bool DeleteByObjKey(std::int32_t objKey) override;
    bool DeleteByTableName(const std::wstring& tableName) override;
    bool DeleteByShortName(const std::wstring& shortName) override;
    bool DeleteByBuildKey(std::int32_t buildKey) override;
    bool DeleteByUpdateKey(std::int32_t updateKey) override;

protected:
    // A present time as the database's literal: 'yyyy-mm-dd hh:mm:ss.fffffff'.
    virtual std::wstring TimestampLiteral(const TIMESTAMP_STRUCT& timestamp) const;

private:
    // Writes one value: a number in decimal, a text as a literal, a time as TimestampLiteral or NULL.
    void WriteValue(StatementText& sql, std::int32_t value) const;
    void WriteValue(StatementText& sql, const std::wstring& value) const;
    void WriteValue(StatementText& sql, const std::optional<TIMESTAMP_STRUCT>& value) const;
    RowSet<StageTabTableRow> Select(StatementText& sql);
    // searchColumn is left out of the assignments; the WHERE clause is written by the caller.
    void WriteUpdate(StatementText& sql, const Values& values, const wchar_t* searchColumn) const;
};
} // namespace Quorvelant::Dao

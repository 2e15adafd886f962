#pragma once

#include "DaoLib/core/StatementText.h"
#include "DaoLib/stage/IStageColTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_stage_col in the portable SQL; the variant of each repository database writes its Insert and reads
// the new key back.
class StageColTable : public IStageColTable
{
public:
    // texts: the table prefix and the statement terminator.
    StageColTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t Insert(std::int32_t objKey, const Values& values) override = 0;
    RowSet<StageColTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<StageColTableRow> GetByColKey(std::int32_t colKey) override;
    RowSet<StageColTableRow> GetByColName(const std::wstring& colName) override;
    RowSet<StageColTableRow> GetByDisplayName(const std::wstring& displayName) override;
    RowSet<StageColTableRow> GetByKeyType(const std::wstring& keyType) override;
    RowSet<StageColTableRow> GetByBusinessKeyInd(const std::wstring& businessKeyInd) override;
    RowSet<StageColTableRow> GetByObjKeyAndColName(std::int32_t objKey, const std::wstring& colName) override;
    RowSet<StageColTableRow> GetByObjKeyAndKeyTypes(std::int32_t objKey, const std::vector<wchar_t>& keyTypes) override;
    bool UpdateByColKey(std::int32_t colKey, std::int32_t objKey, const Values& values) override;
    bool DeleteByObjKey(std::int32_t objKey) override;
    bool DeleteByColKey(std::int32_t colKey) override;
    bool DeleteByColKeys(const std::vector<std::int32_t>& colKeys) override;
    bool DeleteByColName(const std::wstring& colName) override;
    bool DeleteByDisplayName(const std::wstring& displayName) override;
    bool DeleteByKeyType(const std::wstring& keyType) override;
    bool DeleteByBusinessKeyInd(const std::wstring& businessKeyInd) override;

protected:
    StatementText NewStatementText() const { return StatementText(tablePrefix, statementTerminator); }

    // "INSERT INTO <table> (" [keyColumn ", "] "sc_obj_key, ...) " outputClause "VALUES (" [keyValue ", "]
    // objKey ", ...)"; keyColumn and keyValue both given or both null.
    static void WriteInsert(StatementText& sql, std::int32_t objKey, const Values& values, const wchar_t* keyColumn,
                            const wchar_t* outputClause, const wchar_t* keyValue);

    Rdbms::IStatement& GetStatement() const { return *statement; }

private:
    RowSet<StageColTableRow> Select(StatementText& sql);
    bool Delete(StatementText& sql);

    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao

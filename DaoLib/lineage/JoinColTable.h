#pragma once

#include "DaoLib/core/StatementText.h"
#include "DaoLib/lineage/IJoinColTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_join_col, the same text on every repository database.
class JoinColTable : public IJoinColTable
{
public:
    // texts: the table prefix and the statement terminator.
    JoinColTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    bool HasAnyNonTransformationAggregateColumnsByObjKey(std::int32_t objKey) override;
    bool HasAnyNonTransformationNonAggregateColumnsByObjKey(std::int32_t objKey) override;
    RowSet<JoinColTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<JoinColTableRow> GetOrderByColumns(std::int32_t objKey) override;
    RowSet<JoinColTableRow> GetByColKey(std::int32_t colKey) override;
    RowSet<JoinColTableRow> GetByColName(const std::wstring& colName) override;
    RowSet<JoinColTableSourceRow> GetSourceTables(std::int32_t objKey) override;
    void SetGroupFlagOnPlainColumns(std::int32_t objKey) override;

private:
    StatementText NewStatementText() const { return StatementText(tablePrefix, statementTerminator); }
    bool CountNonTransformationColumns(std::int32_t objKey, bool aggregate);
    // The one count the statement has just selected, above 0 or not.
    bool ReadCountIsPositive();

    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao

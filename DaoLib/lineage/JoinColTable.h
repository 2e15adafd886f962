/*
 * Declares the qv_join_col access class. Its public methods implement IJoinColTable, and
 * RepositoryTable is inherited privately so its statement and query helpers stay hidden from
 * callers.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/lineage/IJoinColTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_join_col, the same text on every repository database.
class JoinColTable : public IJoinColTable, private RepositoryTable
{
public:
    JoinColTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    bool HasAnyNonTransformationAggregateColumnsByObjKey(std::int32_t objKey) override;
    bool HasAnyNonTransformationNonAggregateColumnsByObjKey(std::int32_t objKey) override;
    RowSet<JoinColTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<JoinColTableRow> GetOrderByColumns(std::int32_t objKey) override;
    RowSet<JoinColTableRow> GetByColKey(std::int32_t colKey) override;
    RowSet<JoinColTableRow> GetByColName(const std::wstring& colName) override;
    RowSet<JoinColTableSourceRow> GetSourceTables(std::int32_t objKey) override;
    void SetGroupFlagOnPlainColumns(std::int32_t objKey) override;

private:
    // Runs the count for objKey with the no-transformation filter plus Aggregate when aggregate is
    // true, or NonAggregate when false, then returns ReadCountIsPositive.
    bool CountNonTransformationColumns(std::int32_t objKey, bool aggregate);
    // The one count the statement has just selected, above 0 or not.
    bool ReadCountIsPositive();
};
} // namespace Quorvelant::Dao

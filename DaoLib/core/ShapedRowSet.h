#pragma once

#include "DaoLib/core/IRowSet.h"
#include "DaoLib/core/RdbmsRowSet.h"
#include "DaoLib/core/RowSet.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

// Queries whose Row takes its column names and widths from arguments (an object type, a column prefix).
namespace Quorvelant::Dao
{
// Runs a query and returns its rows, on the first one, bound to a Row built from shape.
template <typename Row, typename... Shape>
RowSet<Row> RunShapedQuery(const std::shared_ptr<Rdbms::IStatement>& statement, const std::wstring& text,
                           Shape&&... shape)
{
    RunStatement(*statement, text);
    auto rows = std::make_shared<RdbmsRowSet<Row>>(
        statement, [](Row& bound) { return bound.GetColumnBindings(); }, std::forward<Shape>(shape)...);
    rows->First();
    return RowSet<Row>(std::move(rows));
}
} // namespace Quorvelant::Dao

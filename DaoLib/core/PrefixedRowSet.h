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

// Queries over a table of some object kind, whose column names start with that kind's column prefix: the
// Row binds its columns with GetColumnBindings(prefix), and the select list is built the same way, so that the
// text and the binding always agree.
namespace Quorvelant::Dao
{
// The select list of a prefixed Row.
template <typename Row>
std::wstring GetPrefixedSelectColumnList(const std::wstring& prefix)
{
    Row row;
    return Rdbms::JoinColumnNames(row.GetColumnBindings(prefix));
}

// Runs a query over a prefixed Row and returns its rows, on the first one.
template <typename Row>
RowSet<Row> RunPrefixedQuery(const std::shared_ptr<Rdbms::IStatement>& statement, const std::wstring& text,
                             const std::wstring& prefix)
{
    RunStatement(*statement, text);
    auto rows = std::make_shared<RdbmsRowSet<Row>>(statement,
                                                   [&prefix](Row& bound) { return bound.GetColumnBindings(prefix); });
    rows->First();
    return RowSet<Row>(rows);
}
} // namespace Quorvelant::Dao

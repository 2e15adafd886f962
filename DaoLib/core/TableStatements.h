#pragma once

#include "DaoLib/core/OpenCursors.h"
#include "DaoLib/core/RowSet.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// How every table class runs its statements, each one complete text on the object's own statement.

// Runs a change or a query whose rows are read apart; refused while a row set still reads the statement.
Rdbms::StatementResult RunStatement(Rdbms::IStatement& statement, const std::wstring& text);

// Runs a query and returns its rows, on the first one.
template <typename Row>
RowSet<Row> RunQuery(const std::shared_ptr<Rdbms::IStatement>& statement, const std::wstring& text)
{
    RunStatement(*statement, text);
    return RowSet<Row>(OpenRowSet<Row>(statement));
}

// Runs a lookup by a unique key or name; the row set is released, and its cursor closed, before returning.
template <typename Row>
std::optional<Row> RunSingleRowQuery(const std::shared_ptr<Rdbms::IStatement>& statement, const std::wstring& text)
{
    return RunQuery<Row>(statement, text).GetSingleRow();
}

// The one number a SELECT gives back (a new key, a count, a maximum): -1 when it gives no row; a NULL
// raises "Can't access null object". The buffer is unbound again before returning.
std::int32_t ReadNumber(Rdbms::IStatement& statement, const std::wstring& text);

// Looks at what the database reported for the text of that index; a throw fails the unit of work.
using TransactionResultCheck = std::function<void(std::size_t index, Rdbms::StatementResult result)>;

// Runs statements, each complete with its terminator, as one unit of work of the repository's database:
// all of them or, when one fails, none. The connection commits every statement on its own, so SQL Server
// and Teradata get an explicit transaction around them and DB2 and Oracle one atomic block. check, when
// given, sees each result before the commit; the atomic block has one result, which it sees as the last
// text's, once the block has run.
void RunInOneTransaction(Rdbms::IStatement& statement, DatabaseType repositoryType, const std::wstring& terminator,
                         const std::vector<std::wstring>& texts, const TransactionResultCheck& check = {});
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/stage/IStageColSourceTables.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same query on every repository database.
class StageColSourceTables : public IStageColSourceTables
{
public:
    // texts: the table prefix and the statement terminator.
    StageColSourceTables(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<StageColSourceTableRow> GetByObjKey(std::int32_t objKey) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao

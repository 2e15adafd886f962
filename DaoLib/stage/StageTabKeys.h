#pragma once

#include "DaoLib/stage/IStageTabKeys.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same query on every repository database.
class StageTabKeys : public IStageTabKeys
{
public:
    // texts: the table prefix and the statement terminator.
    StageTabKeys(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<StageTabKeyRow> GetAll() override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao

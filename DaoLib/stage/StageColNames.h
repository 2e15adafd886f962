#pragma once

#include "DaoLib/stage/IStageColNames.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same query on every repository database.
class StageColNames : public IStageColNames
{
public:
    // texts: the table prefix and the statement terminator.
    StageColNames(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<StageColNameRow> GetBySourceColumn(std::int32_t objKey, const std::wstring& sourceColumn) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/lineage/IJoinTabTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_join_tab, the same text on every repository database.
class JoinTabTable : public IJoinTabTable
{
public:
    // texts: the table prefix and the statement terminator.
    JoinTabTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<JoinTabTableRow> GetByObjKey(std::int32_t objKey) override;
    void SetCreatedAndModifiedNow(std::int32_t objKey) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao

#pragma once

#include "DaoLib/core/StatementText.h"
#include "DaoLib/lineage/IFindDeprecatedObjectUsageJoin.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// Stage tables of sub-type "P" on every repository database; the Teradata variant adds the kinds that only
// it had.
class FindDeprecatedObjectUsageJoin : public IFindDeprecatedObjectUsageJoin
{
public:
    // texts: the table prefix and the statement terminator.
    FindDeprecatedObjectUsageJoin(std::pair<std::wstring, std::wstring> texts,
                                  std::shared_ptr<Rdbms::IStatement> statement);

    std::vector<FindDeprecatedObjectUsageJoinRow> Get() override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;

    StatementText NewStatementText() const { return StatementText(tablePrefix, statementTerminator); }
    // "SELECT DISTINCT <type> ObjType, <prefix>_type_ind SubType ... WHERE UPPER(...) = '<subType>'\n".
    static void WriteKind(StatementText& sql, std::int32_t objectType, const wchar_t* headerTable,
                          const wchar_t* columnPrefix, const wchar_t* subType);
    std::vector<FindDeprecatedObjectUsageJoinRow> ExecuteAndCollectRows(const std::wstring& sql);

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao

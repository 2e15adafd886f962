#pragma once

#include "DaoLib/core/RepositoryTable.h"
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
class FindDeprecatedObjectUsageJoin : public IFindDeprecatedObjectUsageJoin, protected RepositoryTable
{
public:
    FindDeprecatedObjectUsageJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::vector<FindDeprecatedObjectUsageJoinRow> Get() override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;
    // "SELECT DISTINCT <type> ObjType, <prefix>_type_ind SubType ... WHERE UPPER(...) = '<subType>'\n".
    static void WriteKind(StatementText& sql, std::int32_t objectType, const wchar_t* headerTable,
                          const wchar_t* columnPrefix, const wchar_t* subType);
    std::vector<FindDeprecatedObjectUsageJoinRow> ExecuteAndCollectRows(const std::wstring& sql);
};
} // namespace Quorvelant::Dao

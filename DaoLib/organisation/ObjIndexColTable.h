#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/organisation/IObjIndexColTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The statement of every repository database; each variant writes its own test of the indicator.
class ObjIndexColTable : public IObjIndexColTable, protected RepositoryTable
{
public:
    ObjIndexColTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ObjIndexColTableRow> GetPrimaryIndexColumns(std::int32_t objKey, int objectType) override;

protected:
    // The "AND ...\n" lines that keep the columns whose indicator p_primary_index_ind is set.
    virtual void WriteFilter(StatementText& sql, const wchar_t* p) const = 0;
};
} // namespace Quorvelant::Dao

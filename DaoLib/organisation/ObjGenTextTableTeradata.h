#pragma once

#include "DaoLib/organisation/ObjGenTextTable.h"

namespace Quorvelant::Dao
{
// Generation texts on a Teradata repository: a view's text without its end marker is kept.
class ObjGenTextTableTeradata : public ObjGenTextTable
{
public:
    // Always runs as on a Teradata repository, whatever type the context names.
    ObjGenTextTableTeradata(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
        : ObjGenTextTable({std::move(context.tablePrefix), std::move(context.statementTerminator), DatabaseTeradata},
                          std::move(statement))
    {
    }

    // Leaves the text as it is.
    void ResetGenSpecText(std::wstring& text) override;
};
} // namespace Quorvelant::Dao

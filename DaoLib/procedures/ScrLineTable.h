/*
 * Declares the IScrLineTable implementation over a protected RepositoryTable. Unlike ProLineTable,
 * it has no virtual table names and no method to update a line.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/procedures/IScrLineTable.h"

namespace Quorvelant::Dao
{
// qv_scr_line, the same on every repository database.
class ScrLineTable : public IScrLineTable, protected RepositoryTable
{
public:
    ScrLineTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line) override;
    void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) override;
    RowSet<ScrLineTableRow> GetByObjKey(std::int32_t objKey) override;
    bool DeleteByObjKey(std::int32_t objKey) override;
};
} // namespace Quorvelant::Dao

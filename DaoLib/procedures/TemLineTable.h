/*
 * Declares the one concrete implementation of ITemLineTable, with protected RepositoryTable
 * helpers. Unlike the template header table, it has no database type to supply and therefore no
 * subclasses.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/procedures/ITemLineTable.h"

namespace Quorvelant::Dao
{
// qv_tem_line, the same on every repository database.
class TemLineTable : public ITemLineTable, protected RepositoryTable
{
public:
    TemLineTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line) override;
    void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) override;
    RowSet<TemLineTableRow> GetByObjKey(std::int32_t objKey) override;
    bool UpdateLineByObjKeyAndLineNo(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line) override;
    bool DeleteByObjKey(std::int32_t objKey) override;
};
} // namespace Quorvelant::Dao

/*
 * Declares the IProLineTable implementation. RepositoryTable is inherited protected, so its
 * statement helpers are not exposed to callers.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/procedures/IProLineTable.h"

namespace Quorvelant::Dao
{
// qv_pro_line on every repository database but Teradata, whose variant names its own tables.
class ProLineTable : public IProLineTable, protected RepositoryTable
{
public:
    ProLineTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line) override;
    void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) override;
    RowSet<ProLineTableRow> GetByObjKey(std::int32_t objKey) override;
    bool UpdateLineByObjKeyAndLineNo(std::int32_t objKey, std::int32_t lineNo, const std::wstring& line) override;
    bool DeleteByObjKey(std::int32_t objKey) override;

protected:
    // Both table names are virtual so that a subclass can point every statement, the version copy
    // included, at other tables.
    virtual const wchar_t* GetLineTable() const { return L"qv_pro_line"; }
    virtual const wchar_t* GetVersionTable() const { return L"qv_pro_line_v"; }
};
} // namespace Quorvelant::Dao

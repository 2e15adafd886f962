/*
 * Declares the qv_meta_names table behind IMetaNamesTable. RepositoryTable is a private base, so
 * its statement helpers serve these methods but cannot be reached through this class.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/IMetaNamesTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_meta_names; one text serves every repository database.
class MetaNamesTable : public IMetaNamesTable, private RepositoryTable
{
public:
    MetaNamesTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // The arguments follow the column order of the insert, with the name last.
    void Insert(const std::wstring& object, const std::wstring& defaultFlag, const std::wstring& namePrefix,
                const std::wstring& namePostfix, const std::wstring& name) override;
    RowSet<MetaNamesTableRow> GetAll() override;
    RowSet<MetaNamesTableRow> GetByObject(const std::wstring& object) override;
    RowSet<MetaNamesTableRow> GetByName(const std::wstring& name) override;
    bool UpdateByName(const std::wstring& name, const std::wstring& object, const std::wstring& defaultFlag,
                      const std::wstring& namePrefix, const std::wstring& namePostfix) override;
    bool UpdateByObject(const std::wstring& object, const std::wstring& name, const std::wstring& namePrefix,
                        const std::wstring& namePostfix) override;
    bool UpdateNameByObject(const std::wstring& object, const std::wstring& name) override;
    bool DeleteByName(const std::wstring& name) override;

private:
    StatementText SelectAll() const;
    // Finishes the given text and runs it as a change, returning RunChangeStatement's result to
    // each update and delete.
    bool Change(const StatementText& sql);
};
} // namespace Quorvelant::Dao

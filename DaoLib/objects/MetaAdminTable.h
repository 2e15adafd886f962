/*
 * Declares the qv_meta_admin implementation of IMetaAdminTable, which inherits RepositoryTable
 * privately for its statement helpers.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/IMetaAdminTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_meta_admin; one text serves every repository database.
class MetaAdminTable : public IMetaAdminTable, private RepositoryTable
{
public:
    MetaAdminTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(const std::wstring& type, const MetaAdminValues& values) override;
    // Returns every row whose type matches regardless of letter case.
    RowSet<MetaAdminTableRow> GetByType(const std::wstring& type) override;
    void UpdateByType(const std::wstring& type, const MetaAdminValues& values) override;
    void DeleteByType(const std::wstring& type) override;
};
} // namespace Quorvelant::Dao

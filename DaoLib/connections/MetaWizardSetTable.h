/*
 * Declares the portable qv_meta_wizard_set access, abstract until a database variant supplies
 * Insert.
 */
#pragma once

#include "DaoLib/connections/IMetaWizardSetTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_meta_wizard_set in the portable SQL; the variant of each repository database writes its Insert.
class MetaWizardSetTable : public IMetaWizardSetTable, private RepositoryTable
{
public:
    MetaWizardSetTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t Insert(const std::wstring& name, const std::wstring& description) override = 0;
    RowSet<MetaWizardSetTableRow> GetAll() override;
    RowSet<MetaWizardSetTableRow> GetByWizardSetKey(std::int32_t key) override;
    // An excludeKey of -1 searches all sets; any other value leaves that set out of the result.
    RowSet<MetaWizardSetTableRow> GetByNameExcludingKey(const std::wstring& name, std::int32_t excludeKey) override;
    bool UpdateByWizardSetKey(std::int32_t key, const std::wstring& name, const std::wstring& description) override;
    bool DeleteByWizardSetKey(std::int32_t key) override;
    bool DeleteByName(const std::wstring& name) override;

protected:
    // Called by each variant's Insert with its DatabaseType; returns the key InsertWithNewKey
    // gives back.
    std::int32_t InsertWithKey(DatabaseType repositoryType, const std::wstring& name, const std::wstring& description);

private:
    // Builds the SELECT without WHERE, for the lookups to extend.
    StatementText SelectAll() const;
};
} // namespace Quorvelant::Dao
